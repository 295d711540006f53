/*
 * Digests of the sources live in a text file in the output folder, read when the baker is built
 * and rewritten when it is destroyed. A step asks IsStale, makes the product, then calls
 * MarkFresh. IsStale drops the old digest and holds the new one back until then, so a product
 * whose making fails is stale again on the next run. RunInParallel touches none of this state.
 */
#include "bake/Baker.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr const char* DIGESTS_FILE = "sources.txt";

}  // namespace

Baker::Baker(fs::path assets, fs::path out) : _assets(std::move(assets)), _out(std::move(out)) {
    fs::create_directories(_out);
    std::ifstream file(_out / DIGESTS_FILE);
    // The digest contains no spaces, so the rest of the line is the product, whose path may
    // contain some.
    for (std::string digest, product; file >> digest >> std::ws && std::getline(file, product);) {
        _digests[product] = digest;
    }
}

Baker::~Baker() {
    std::ofstream file(_out / DIGESTS_FILE);
    for (const auto& [product, digest] : _digests) file << digest << ' ' << product << '\n';
}

std::vector<fs::path> Baker::Sources(const fs::path& folder, std::string_view extension) const {
    std::vector<fs::path> sources;
    if (!fs::is_directory(_assets / folder)) return sources;
    for (const auto& entry : fs::recursive_directory_iterator(_assets / folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) sources.push_back(entry.path());
    }
    // Directory iteration promises no order, so sorting makes runs repeatable.
    std::ranges::sort(sources);
    return sources;
}

std::string Baker::PlaceOf(const fs::path& source) const {
    return ("assets" / source.lexically_relative(_assets)).string();
}

bool Baker::IsStale(const fs::path& product, const std::vector<fs::path>& sources, std::string_view recipe) {
    std::ostringstream contents;
    contents << recipe;
    for (const fs::path& source : sources) {
        // The zero bytes keep a name apart from the contents next to it. The place is hashed too,
        // so that renaming a source counts as a change.
        contents << '\0' << PlaceOf(source) << '\0' << std::ifstream(source, std::ios::binary).rdbuf();
        contents.clear();  // An empty file sets the fail bit.
    }
    const std::string digest = std::to_string(std::hash<std::string>()(contents.str()));
    if (const auto known = _digests.find(product); known != _digests.end()) {
        if (known->second == digest && fs::exists(_out / product)) return false;
        _digests.erase(known);
    }
    _pendingDigests[product] = digest;
    fs::create_directories((_out / product).parent_path());
    return true;
}

void Baker::MarkFresh(const fs::path& product) {
    // Throws std::out_of_range unless IsStale has returned true for this product during this run.
    _digests[product] = _pendingDigests.at(product);
}

void Baker::RemoveOthers(const fs::path& folder, const std::vector<fs::path>& products) const {
    if (!fs::is_directory(_out / folder)) return;
    // Files are removed after the walk, because it is unspecified whether an iterator notices
    // changes to the folder it is walking.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::recursive_directory_iterator(_out / folder)) {
        const bool wanted = std::ranges::find(products, entry.path().lexically_relative(_out)) != products.end();
        if (entry.is_regular_file() && !wanted) leftovers.push_back(entry.path());
    }
    for (const fs::path& leftover : leftovers) fs::remove(leftover);
}

void Baker::RunInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    // hardware_concurrency may return 0, hence the floor of one. Three jobs on eight cores start
    // three workers, and no jobs start none.
    const size_t count = std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
    for (size_t i = 0; i < count; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t job; (job = next++) < jobs.size();) jobs[job]();
        }));
    }
    // When get rethrows, the destructors of the remaining futures still wait for their workers, so
    // `next` and `jobs` outlive them.
    for (auto& worker : workers) worker.get();
}
