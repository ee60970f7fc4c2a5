// Native throughput of the project cipher against OpenSSL's EVP AES-128-CBC
// on the same 1 MiB document in the same run. OpenSSL is measured two ways:
// piece by piece exactly as the file format needs (the fair comparison), and
// as one long CBC stream (its raw best case). Prints medians and ratios.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cipher/cipher.h"
#include "cipher/project_key.h"

namespace {

using namespace paxelon::cipher;

// Builds the input once, on first call, and every benchmark shares it, so all rows measure
// identical bytes.
const std::vector<uint8_t>& plain_text() {
  static const std::vector<uint8_t> text = [] {
    const std::string row = R"({"id":"sprite_0123456789","name":"柱状图","x":120,"y":80},)";
    std::vector<uint8_t> out;
    while (out.size() < (1u << 20)) out.insert(out.end(), row.begin(), row.end());
    // The row is repeated until there are at least 1 << 20 = 1048576 bytes, then cut back to
    // exactly that size, so the last row is usually partial.
    out.resize(1u << 20);
    return out;
  }();
  return text;
}

// The enciphered form of plain_text(), made once with the project pair and this machine's best
// backend; every decrypt benchmark, OpenSSL's included, reads these same bytes.
const std::vector<uint8_t>& cipher_file() {
  static const std::vector<uint8_t> file = [] {
    Context ctx;
    init_project(ctx);
    const auto& text = plain_text();
    // For 1048576 plain bytes this is 2184 full pieces of 496 bytes plus a last piece of 256 bytes
    // padded to 272, so 1083536 bytes.
    std::vector<uint8_t> out(encrypted_size(text.size()));
    encrypt(ctx, text.data(), text.size(), out.data());
    return out;
  }();
  return file;
}

// Key expansion and buffer allocation happen before the timed loop, so each iteration times only
// encrypt() over the whole document.
void paxelon_encrypt(benchmark::State& state, Backend backend) {
  Context ctx;
  init(ctx, kProjectKey, kProjectIv, backend);
  const auto& text = plain_text();
  std::vector<uint8_t> out(encrypted_size(text.size()));
  for (auto _ : state) {
    encrypt(ctx, text.data(), text.size(), out.data());
    benchmark::DoNotOptimize(out.data());
  }
  // The count is in plain bytes, the same figure the decrypt and OpenSSL rows use, so the MB/s
  // columns compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// `utf8` false measures the cipher alone (decrypt_bytes), as OpenSSL does;
// true is the whole decipher, which also checks the text is UTF-8.
void paxelon_decrypt(benchmark::State& state, Backend backend, bool utf8) {
  Context ctx;
  init(ctx, kProjectKey, kProjectIv, backend);
  const auto& file = cipher_file();
  // out is as long as the file because decrypt requires that; only the plain length is filled on
  // success.
  std::vector<uint8_t> out(file.size());
  size_t len = 0;
  for (auto _ : state) {
    // Both functions share one signature, so the ternary yields a function pointer.
    const auto run = utf8 ? decrypt : decrypt_bytes;
    // On failure the benchmark is marked as errored instead of reporting a speed.
    if (run(ctx, file.data(), file.size(), out.data(), &len) != Status::ok) {
      state.SkipWithError("decrypt failed");
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain_text().size()));
}

// OpenSSL over the same bytes: per piece (480 plain / 496 enciphered bytes,
// IV reset each time) or as one stream.
void openssl_run(benchmark::State& state, bool encrypting, bool per_piece) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  const auto& input = encrypting ? plain_text() : cipher_file();
  // One block beyond the file size leaves room for what EVP_CipherFinal_ex may add after the last
  // update.
  std::vector<uint8_t> out(encrypted_size(input.size()) + kBlockSize);
  // Per piece uses the format's sizes, 480 plain or 496 enciphered bytes; stream mode makes the
  // whole input one piece, so the inner loop runs once.
  const size_t piece = per_piece ? (encrypting ? kPieceSize : kCipherPieceSize) : input.size();
  EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, kProjectKey, kProjectIv, encrypting ? 1 : 0);
  for (auto _ : state) {
    size_t written = 0;
    for (size_t offset = 0; offset < input.size(); offset += piece) {
      const int n = static_cast<int>(std::min(piece, input.size() - offset));
      int len = 0;
      // With no cipher or key and direction -1, OpenSSL keeps those settings and only restarts the
      // chain at the project IV.
      EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, kProjectIv, -1);
      EVP_CipherUpdate(ctx, out.data() + written, &len, input.data() + offset, n);
      written += static_cast<size_t>(len);
      // Adds the padding block when enciphering, and checks and strips it when deciphering.
      EVP_CipherFinal_ex(ctx, out.data() + written, &len);
      written += static_cast<size_t>(len);
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain_text().size()));
  EVP_CIPHER_CTX_free(ctx);
}

// Keeps the median of each benchmark so ratios can be printed at the end.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_Tabular) {}
  // Prints as usual, then stores each median's bytes_per_second counter under the benchmark's
  // name, such as "encrypt/paxelon".
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        medians_[run.run_name.function_name] = run.counters.at("bytes_per_second");
      }
    }
  }
  double median(const std::string& name) const {
    const auto it = medians_.find(name);
    // A name with no stored median reads as 0, which the printing in main treats as no ratio.
    return it == medians_.end() ? 0.0 : it->second.value;
  }

 private:
  std::map<std::string, benchmark::Counter> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  const Backend best = best_backend();
  benchmark::RegisterBenchmark("encrypt/paxelon", paxelon_encrypt, best);
  benchmark::RegisterBenchmark("encrypt/paxelon_portable", paxelon_encrypt, Backend::portable);
  benchmark::RegisterBenchmark("encrypt/openssl_pieces", openssl_run, true, true);
  benchmark::RegisterBenchmark("encrypt/openssl_stream", openssl_run, true, false);
  benchmark::RegisterBenchmark("decrypt/paxelon", paxelon_decrypt, best, true);
  benchmark::RegisterBenchmark("decrypt/paxelon_cipher_only", paxelon_decrypt, best, false);
  benchmark::RegisterBenchmark("decrypt/paxelon_portable", paxelon_decrypt, Backend::portable,
                               true);
  benchmark::RegisterBenchmark("decrypt/openssl_pieces", openssl_run, false, true);
  benchmark::RegisterBenchmark("decrypt/openssl_stream", openssl_run, false, false);
  // Copies argv so two flags can be appended; args holds only pointers, so reps and only must
  // outlive Initialize.
  std::vector<char*> args(argv, argv + argc);
  std::string reps = "--benchmark_repetitions=7";
  std::string only = "--benchmark_report_aggregates_only=true";
  args.push_back(reps.data());
  args.push_back(only.data());
  int count = static_cast<int>(args.size());
  // Initialize takes the count by pointer because it removes the flags it recognises.
  benchmark::Initialize(&count, args.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nnative cipher (%s), median MB/s and ratio to OpenSSL EVP AES-128-CBC:\n",
              best == Backend::aesni ? "AES-NI" : "portable");
  // For each direction, the ratio to OpenSSL per piece is the fair comparison and the ratio to one
  // stream is OpenSSL's best case; a zero median gives ratio 0 instead of a division by zero.
  for (const char* op : {"encrypt", "decrypt"}) {
    const std::string p = op;
    const double ours = reporter.median(p + "/paxelon");
    const double portable = reporter.median(p + "/paxelon_portable");
    const double pieces = reporter.median(p + "/openssl_pieces");
    const double stream = reporter.median(p + "/openssl_stream");
    std::printf(
        "  %s: paxelon %.0f, portable %.0f, openssl pieces %.0f, openssl stream %.0f"
        " -> ratio %.2f (same pieces), %.2f (one stream) [target >= 0.80]\n",
        op, ours / 1e6, portable / 1e6, pieces / 1e6, stream / 1e6,
        pieces > 0 ? ours / pieces : 0.0, stream > 0 ? ours / stream : 0.0);
  }
  // The cipher-only decrypt row is compared with OpenSSL per piece, which also does no UTF-8
  // check.
  const double cipher_only = reporter.median("decrypt/paxelon_cipher_only");
  const double pieces = reporter.median("decrypt/openssl_pieces");
  std::printf("  decrypt without the UTF-8 check: %.0f -> ratio %.2f (same pieces)\n",
              cipher_only / 1e6, pieces > 0 ? cipher_only / pieces : 0.0);
  benchmark::Shutdown();
  return 0;
}
