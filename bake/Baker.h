#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// A mistake in the assets. The message starts with its place: "assets/tables/Stage.csv:14: ...".
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What every baking step shares: the two folders, and a record of the sources that each product was last made from, so
// that only what changed is baked again.
class Baker {
public:
    Baker(std::filesystem::path assets, std::filesystem::path out);
    ~Baker();

    const std::filesystem::path& Assets() const { return _assets; }
    const std::filesystem::path& Out() const { return _out; }

    // The files with this extension anywhere under a folder of the assets, sorted.
    std::vector<std::filesystem::path> Sources(const std::filesystem::path& folder, std::string_view extension) const;

    // "assets/art/Kit/Panel.svg", for messages.
    std::string PlaceOf(const std::filesystem::path& source) const;

    // Whether `product` (a path under the output folder) is missing or was made from other contents than `sources`
    // have now. Change `recipe` when the step's own code changes what it writes.
    bool IsStale(const std::filesystem::path& product, const std::vector<std::filesystem::path>& sources,
                 std::string_view recipe = {});

    // Records that the product last found stale has been made.
    void MarkFresh(const std::filesystem::path& product);

    // Deletes what lies under a folder of the output and is not in `products`.
    void RemoveOthers(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& products) const;

    // Runs independent jobs on all cores and rethrows the first failure. Jobs must not call the baker's non-const side.
    static void RunInParallel(const std::vector<std::function<void()>>& jobs);

private:
    std::filesystem::path _assets;
    std::filesystem::path _out;
    std::map<std::string, std::string> _digests;
    std::map<std::string, std::string> _pendingDigests;
};
