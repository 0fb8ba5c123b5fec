#include "service/rules/Names.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pinvale::service::names {
namespace {

void check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string("the Unicode library failed: ") + u_errorName(status));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

/// Ill-formed UTF-8 becomes U+FFFD, which no name may hold.
icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

using SpoofChecker = std::unique_ptr<USpoofChecker, decltype(&uspoof_close)>;

/// One for each thread: a checker is not to be shared while it works.
USpoofChecker& spoofChecker() {
    thread_local const SpoofChecker checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        SpoofChecker opened(uspoof_open(&status), &uspoof_close);
        check(status);
        return opened;
    }();
    return *checker;
}

icu::UnicodeString skeletonOf(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString result;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, result, &status);
    check(status);
    return result;
}

/// Characters that draw nothing although Unicode gives them a look: the braille blank and the Hangul fillers.
constexpr UChar32 blanks[] = {U'\u2800', U'\u3164', U'\u115F', U'\u1160', U'\uFFA0'};

bool isHidden(UChar32 c) {
    if (std::ranges::count(blanks, c) > 0) return true;
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
        return true;
    default:
        return c == U'\uFFFD' || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
               (c != U' ' && (u_isUWhiteSpace(c) || u_isblank(c)));
    }
}

/// The text without the characters that show nothing, so that a name padded with them skeletons as the bare name.
icu::UnicodeString withoutHidden(const icu::UnicodeString& text) {
    icu::UnicodeString shown;
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        if (const UChar32 c = text.char32At(i); !isHidden(c)) shown.append(c);
    }
    return shown;
}

} // namespace

std::string normalised(std::string_view name) {
    const icu::UnicodeString text = fromUtf8(name);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    check(status);
    const icu::UnicodeString composed = nfc->normalize(text, status);
    check(status);
    return toUtf8(composed);
}

bool hasLetterOrDigit(std::string_view name) {
    const icu::UnicodeString text = fromUtf8(name);
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        if (u_isalnum(text.char32At(i))) return true;
    }
    return false;
}

bool hasHiddenCharacters(std::string_view name) {
    const icu::UnicodeString text = fromUtf8(name);
    for (std::int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        if (isHidden(text.char32At(i))) return true;
    }
    return false;
}

std::string skeleton(std::string_view name) {
    // Folding between two skeletons catches letters that are confusable only in one case (I and l), and the
    // compatibility forms, such as full-width letters, that the skeleton leaves alone.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    check(status);
    const icu::UnicodeString folded = fold->normalize(skeletonOf(withoutHidden(fromUtf8(name))), status);
    check(status);
    return toUtf8(skeletonOf(folded));
}

} // namespace pinvale::service::names
