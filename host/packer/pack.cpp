/*
 * Builds the compressed asset list for the packer. pack_directory first requires root/index.html,
 * then list_files walks the root, sorts the files by request path and makes one Job per file, each
 * pointing at its slot in the final vector. Worker threads take jobs through a shared atomic
 * counter. For each job, pack_one reads the file, checks its size and looks in the cache under the
 * SHA-256 of the content plus the quality; on a miss it compresses and stores the result. The
 * first failure stops new jobs from starting and empties the list.
 */
#include "host/packer/pack.h"

#include <brotli/encode.h>
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "host/assets/content_type.h"
#include "host/assets/store.h"

namespace paxelon::pack {
namespace fs = std::filesystem;
namespace {

// Reaching end of file sets failbit, which is expected, so only badbit counts as a read error.
bool read_file(const fs::path& path, std::string& data) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Cache entries are written beside their final name and renamed into place,
// so a concurrent or interrupted pack never sees half an entry.
void write_cache(const fs::path& path, const std::string& data) {
  // The thread id in the temp name keeps two workers of this process that write the same key from
  // sharing one temp file.
  fs::path temp = path;
  temp += ".tmp" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out) return;
  }
  std::error_code ignored;
  fs::rename(temp, path, ignored);
  // The cache is optional, so a failed rename just removes the temp file and gives no error.
  if (ignored) fs::remove(temp, ignored);
}

// The result is 64 hex digits plus a quality suffix, such as "…-q11.br". The same bytes packed at
// another quality get a separate entry.
std::string cache_key(std::string_view data, int quality) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string key;
  for (const unsigned char byte : digest) {
    key += kHex[byte >> 4];
    key += kHex[byte & 15];
  }
  return key + "-q" + std::to_string(quality) + ".br";
}

// Root "dist" and file "dist/js/app.js" give "/js/app.js". Each component is joined with '/'
// whatever the native separator is.
std::string request_path(const fs::path& root, const fs::path& file) {
  std::string path;
  for (const fs::path& part : file.lexically_relative(root)) {
    path += '/';
    path += part.native();
  }
  return path;
}

// `file` points into the final sorted vector, and only one worker writes to each slot.
struct Job {
  fs::path source;
  PackedFile* file;
};

bool pack_one(const PackOptions& options, const Job& job, std::string& error) {
  std::string data;
  if (!read_file(job.source, data)) {
    error = "cannot read " + job.source.string();
    return false;
  }
  if (data.size() > assets::kMaxRawSize) {
    error = job.source.string() + " is too large for the asset table";
    return false;
  }
  // Set before the cache lookup, because a cache hit returns without reaching the code below.
  job.file->raw_size = data.size();
  fs::path cached;
  if (!options.cache_dir.empty()) {
    cached = options.cache_dir / cache_key(data, options.quality);
    // An empty cached file counts as a miss, because the store rejects compressed size 0.
    if (read_file(cached, job.file->compressed) && !job.file->compressed.empty()) return true;
  }
  // The mode comes from the request path's content type: text files use Brotli's text mode.
  const bool text = assets::content_type_for(job.file->path).text;
  if (!compress(data, options.quality, text, job.file->compressed)) {
    error = "cannot compress " + job.source.string();
    return false;
  }
  if (!cached.empty()) write_cache(cached, job.file->compressed);
  return true;
}

bool list_files(const fs::path& root, std::vector<PackedFile>& files, std::vector<Job>& jobs,
                std::string& error) {
  std::error_code ec;
  std::vector<fs::path> sources;
  // The walk stops at the first error, and that error fails the whole listing.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (it->is_regular_file(ec)) sources.push_back(it->path());
  }
  if (ec) {
    error = "cannot list " + root.string() + ": " + ec.message();
    return false;
  }
  files.resize(sources.size());
  for (size_t i = 0; i < sources.size(); ++i) files[i].path = request_path(root, sources[i]);
  // Sort files and sources together: the table is searched by path.
  std::vector<size_t> order(files.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return files[a].path < files[b].path; });
  std::vector<PackedFile> sorted(files.size());
  jobs.resize(files.size());
  for (size_t i = 0; i < order.size(); ++i) {
    // Only the path is moved over; compressed data and raw_size are filled in later by pack_one.
    sorted[i].path = std::move(files[order[i]].path);
    jobs[i].source = sources[order[i]];
  }
  files = std::move(sorted);
  // Pointers are taken only after `files` holds its final buffer, so no later resize or move can
  // leave them dangling.
  for (size_t i = 0; i < files.size(); ++i) jobs[i].file = &files[i];
  return true;
}

}  // namespace

bool compress(std::string_view data, int quality, bool text, std::string& out) {
  // Brotli returns 0 when the input is too large to bound, and that is reported as failure.
  size_t size = BrotliEncoderMaxCompressedSize(data.size());
  if (size == 0) return false;
  out.resize(size);
  const BrotliEncoderMode mode = text ? BROTLI_MODE_TEXT : BROTLI_MODE_GENERIC;
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, mode, data.size(),
                             reinterpret_cast<const uint8_t*>(data.data()), &size,
                             reinterpret_cast<uint8_t*>(out.data()))) {
    out.clear();
    return false;
  }
  out.resize(size);
  return true;
}

bool pack_directory(const PackOptions& options, std::vector<PackedFile>& files,
                    std::string& error) {
  files.clear();
  std::error_code ec;
  if (!fs::is_regular_file(options.root / "index.html", ec)) {
    error = (options.root / "index.html").string() +
            " not found: build the front end first (npm run build)";
    return false;
  }
  if (!options.cache_dir.empty()) fs::create_directories(options.cache_dir, ec);
  std::vector<Job> jobs;
  if (!list_files(options.root, files, jobs, error)) return false;

  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex error_mutex;
  auto work = [&] {
    std::string local_error;
    // Each `next++` hands out an index exactly once across threads. After a failure, no new job
    // starts, but jobs already running still finish.
    for (size_t i = next++; i < jobs.size() && !failed; i = next++) {
      if (pack_one(options, jobs[i], local_error)) continue;
      const std::lock_guard lock(error_mutex);
      // `exchange` lets only the first failing thread store its message; later failures are
      // dropped.
      if (!failed.exchange(true)) error = local_error;
    }
  };
  // hardware_concurrency may report 0; the clamp turns that into 1 and caps the count at 16
  // threads.
  unsigned count = options.threads ? options.threads : std::thread::hardware_concurrency();
  count = std::clamp(count, 1u, 16u);
  std::vector<std::thread> workers;
  // The calling thread is one of the workers, so only count − 1 extra threads are started.
  for (unsigned i = 1; i < count; ++i) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  // A partial list never reaches write_table.
  if (failed) files.clear();
  return !failed;
}

}  // namespace paxelon::pack
