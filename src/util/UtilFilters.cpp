#include <deque>
#include <utility>

#include "util/Util.h"
#include "util/text/TextFilters.h"

namespace orvane {
namespace {

std::deque<ForbidString>& ForbidList() {
    static std::deque<ForbidString> filters;
    return filters;
}

ForbidString* ForbidAt(int index) {
    return index >= 0 && std::cmp_less(index, ForbidList().size()) ? &ForbidList()[index] : nullptr;
}

SensitiveString& SensitiveStr() {
    static SensitiveString filter;
    return filter;
}

}  // namespace

void Util::ReqForbidConfig(std::string url, int index) {
    if (index < 0) return;
    ForbidString* filter = ForbidAt(index);
    (filter ? *filter : ForbidList().emplace_back()).ReqForbidConfig(std::move(url));
}

bool Util::IsForbidConfigInit(int index) {
    const ForbidString* filter = ForbidAt(index);
    return filter && filter->IsForbidConfigInit();
}

bool Util::IsStringForbid(std::string_view str, int index) {
    const ForbidString* filter = ForbidAt(index);
    return filter && filter->IsForbid(str);
}

std::string Util::ReplaceForbidString(std::string str, int index) {
    const ForbidString* filter = ForbidAt(index);
    if (!filter) return str;
    return filter->Replace(std::move(str));
}

void Util::ReqSensitiveConfig(std::string url) {
    SensitiveStr().ReqSensitiveConfig(std::move(url));
}

bool Util::InitSensitiveString(std::string_view text) {
    return SensitiveStr().InitSensitiveString(text);
}

bool Util::IsSensitiveConfigInit() {
    return SensitiveStr().IsSensitiveConfigInit();
}

std::string Util::ReplaceSensitiveString(std::string str) {
    return SensitiveStr().Replace(std::move(str));
}

}  // namespace orvane
