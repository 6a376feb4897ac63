/*
 * Decides from the text alone whether an address may be opened: length, then characters, then
 * scheme.
 */
#include "platform/ApplicationServices.h"

#include <cctype>

namespace zestoria {
namespace {
constexpr size_t kMaxAddressLength = 8192;

// Only the text is lowered, so prefix must be lower case; after is written only on a full match.
bool startsWithNoCase(const std::string& text, const char* prefix, size_t& after) {
  size_t i = 0;
  for (; prefix[i]; ++i)
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  after = i;
  return true;
}
}  // namespace

bool ApplicationServices::isOpenableAddress(const std::string& address) {
  if (address.empty() || address.size() > kMaxAddressLength) return false;
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f) return false;
  size_t rest = 0;
  if (startsWithNoCase(address, "https://", rest) || startsWithNoCase(address, "http://", rest) ||
      startsWithNoCase(address, "mailto:", rest))
    return rest < address.size();
  return false;
}

}  // namespace zestoria
