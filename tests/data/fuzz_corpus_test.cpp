#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "../../fuzz/plonket_input.h"
#include "support/source_tree.h"

namespace Tessary::Testing {
namespace {

std::filesystem::path Corpus() { return SourceTree() / "fuzz" / "corpus"; }

// Every seed the fuzzer starts from, and every finding kept beside them, runs through the same entry point: a
// broken property or a failure of a foreign kind aborts the test program.
TEST(FuzzCorpus, EverySeedPassesThroughTheSavedPaintingCode) {
  int kinds[Fuzzing::InputKinds] = {};
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Corpus())) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.empty()) continue;
    SCOPED_TRACE(entry.path().filename().string());
    Fuzzing::RunPlonketInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++kinds[static_cast<unsigned char>(bytes[0]) % Fuzzing::InputKinds];
    ++replayed;
  }
  EXPECT_GE(replayed, 9);
  for (const int count : kinds) EXPECT_GE(count, 3);
}

}  // namespace
}  // namespace Tessary::Testing
