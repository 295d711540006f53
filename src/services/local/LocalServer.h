#pragma once

#include <filesystem>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Task.h"

// The folder that stands for the outside world, shared by all the local backends and by every device that names it.
// Its "faults.json" sets the reachability and makes operations slow, fail or never answer; see docs/services.md.
namespace LocalServer {

using Json = nlohmann::ordered_json;

inline constexpr const char* FAULTS_FILE = "faults.json";
inline constexpr const char* REMOTE_CONFIG_FILE = "remote_config.json";
inline constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
inline constexpr const char* ATTRIBUTION_FILE = "attribution.jsonl";
inline constexpr const char* REVIEWS_FILE = "reviews.jsonl";

inline constexpr float REACHABILITY_POLL_SECONDS = 0.5f;

// What start-up waits for gives up after this long.
inline constexpr float START_UP_TIMEOUT = 15;

std::filesystem::path Folder();

// For what a provider's kit keeps on the device.
std::filesystem::path DeviceFolder();

// These give null for anything but a JSON object of modest depth.
Json ParseObject(std::string_view text);
Json ReadObject(const std::filesystem::path& file);

// A member as text: a number or a flag as it is written, anything else as the empty text.
std::string TextOf(const Json& object, const std::string& name);

// Both log a failure.
bool Write(const std::filesystem::path& file, const Json& object);
bool AppendRecord(const std::filesystem::path& file, const Json& members);

// What the faults file says of an operation; empty for nothing.
std::string FaultOf(const std::string& operation);

// Waits as long as the operation takes, at least a frame, and tells whether it goes through. One that the device does
// by itself needs no network.
Task<bool> DeviceAnswers(std::string operation, float timeout = std::numeric_limits<float>::infinity());
Task<bool> Answers(std::string operation, float timeout = std::numeric_limits<float>::infinity());

// Keeps the device's reachability as the faults file has it, for as long as `owner` lives.
Task<> FollowReachability(Object& owner);

}  // namespace LocalServer
