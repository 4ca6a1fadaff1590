// `ipconfig` output: the hosted adapter's address prefix and the wireless adapters' names, in every
// code page the names may come in.
#include "hostednet/readers/ipconfig_output.h"

#include "fuzz/fuzz_support.h"
#include "text/code_page.h"

using namespace qlx::hostednet;
using qlx::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view output = qlx::fuzz::AsText(data, size);

  const std::string prefix = WirelessIPv4Prefix(output);
  Check(prefix == kNoPrefix || (!prefix.empty() && prefix.back() == '.'),
        "an address prefix ends with its dot, or there is none");

  using qlx::text::CodePage;
  for (CodePage page : {CodePage::Cp866, CodePage::Cp437, CodePage::Cp1251, CodePage::Cp1252}) {
    for (size_t limit : {size_t{1}, size_t{16}}) {
      const std::vector<std::string> names = WirelessAdapterNames(output, page, limit);
      Check(names.size() <= limit, "no more adapter names than asked for");
      for (const std::string& name : names) Check(qlx::text::IsValidUtf8(name), "an adapter name is valid UTF-8");
    }
  }
  return 0;
}
