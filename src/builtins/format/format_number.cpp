// A number under one section: "0" and "#" are digit positions, "." the point, "," groups or scales by a thousand,
// "%" scales by a hundred, and "E+" or "E-" after a digit position begins an exponent, whose sign "E-" writes only when
// it is negative. Any other character, an "E" that begins nothing included, stands for itself.

#include "builtins/format/user_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

namespace {

constexpr std::size_t kMaxTokens = 127;
constexpr int kSignificantDigits = 16;
constexpr int kMaxIntegerDigits = 100;

enum class Zone : std::uint8_t { Integer, Fraction, Exponent };

struct PictureToken {
    enum class Kind : std::uint8_t { Literal, OptionalDigit, ForcedDigit, Point, Exponent, ExponentSign };

    Kind kind;
    Zone zone;
    wchar_t character;
};
using Kind = PictureToken::Kind;

class Picture {
public:
    // False when the section is malformed.
    bool read(std::wstring_view section) {
        while (!section.empty() && count_ < kMaxTokens) {
            if (const auto literal = TakeLiteral(section)) {
                for (const wchar_t c : *literal) add(Kind::Literal, c);
            } else if (!readSymbol(section)) {
                return false;
            }
        }
        forceInnerDigits();
        return true;
    }

    std::span<const PictureToken> tokens() const { return {tokens_.data(), count_}; }
    int positions(Zone zone) const { return positions_[static_cast<int>(zone)]; }
    bool hasDigits() const { return positions(Zone::Integer) + positions(Zone::Fraction) > 0; }
    bool isScientific() const { return zone_ == Zone::Exponent; }
    bool isGrouped() const { return grouped_; }
    double scale() const { return scale_; }

private:
    void add(Kind kind, wchar_t character) {
        if (count_ < kMaxTokens) tokens_[count_++] = {kind, zone_, character};
    }

    bool readSymbol(std::wstring_view& rest) {
        const wchar_t symbol = rest.front();
        rest.remove_prefix(1);
        switch (symbol) {
        case L'#':
        case L'0':
            add(symbol == L'0' ? Kind::ForcedDigit : Kind::OptionalDigit, symbol);
            ++positions_[static_cast<int>(zone_)];
            return true;
        case L'.':
            add(Kind::Point, symbol);
            if (zone_ == Zone::Integer) zone_ = Zone::Fraction;
            return true;
        case L',':
            if (!hasDigits()) break;
            if (rest.starts_with(L'#') || rest.starts_with(L'0'))
                grouped_ = true;
            else
                scale_ /= 1000;
            return zone_ == Zone::Integer;
        case L'%':
            if (hasDigits() && !isScientific()) scale_ *= 100;
            break;
        case L'E':
        case L'e':
            if (!hasDigits() || isScientific() || !(rest.starts_with(L'+') || rest.starts_with(L'-'))) break;
            zone_ = Zone::Exponent;
            add(Kind::Exponent, symbol);
            add(Kind::ExponentSign, rest.front());
            rest.remove_prefix(1);
            return true;
        }
        add(Kind::Literal, symbol);
        return true;
    }

    // Every position between a forced one and the point is forced.
    void forceInnerDigits() {
        const auto spread = [](auto token, auto end, Zone zone) {
            for (bool forced = false; token != end; ++token) {
                if (token->zone != zone) continue;
                forced |= token->kind == Kind::ForcedDigit;
                if (forced && token->kind == Kind::OptionalDigit) token->kind = Kind::ForcedDigit;
            }
        };
        const std::span all(tokens_.data(), count_);
        spread(all.begin(), all.end(), Zone::Integer);
        spread(all.rbegin(), all.rend(), Zone::Fraction);
    }

    std::array<PictureToken, kMaxTokens> tokens_;
    std::size_t count_ = 0;
    std::array<int, 3> positions_{};
    Zone zone_ = Zone::Integer;
    bool grouped_ = false;
    double scale_ = 1;
};

// A magnitude as 0.<digits> x 10^point, without trailing zeros; zero has no digits.
struct Digits {
    explicit Digits(double magnitude) {
        if (magnitude == 0) return;
        char text[32]; // d.ddddddddddddddde+dd
        char* const end =
            std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific, kSignificantDigits - 1).ptr;
        char* const e = std::find(text, end, 'e');
        std::from_chars(e + (e[1] == '+' ? 2 : 1), end, point);
        ++point;
        text[1] = text[0];
        const std::string_view all(text + 1, e);
        digits = all.substr(0, all.find_last_not_of('0') + 1);
    }

    // Halves go up. True when the carry has put a new digit in front.
    bool round(int fractionPositions) {
        int index = point + fractionPositions;
        if (index < 0 || index >= std::ssize(digits) || digits[index] < '5') return false;
        while (index > 0 && digits[index - 1] == '9') digits[--index] = '0';
        if (index > 0)
            ++digits[index - 1];
        else
            digits.insert(0, 1, '1');
        return index == 0;
    }

    wchar_t at(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : L'0'; }

    std::string digits;
    int point = 0;
};

// Fills the positions of the integer part or of the exponent. The first also takes the digits that have no position.
class WholeNumberWriter {
public:
    WholeNumberWriter(const Digits& number, int positions, std::wstring separator = {})
        : number_(number), positions_(positions), left_(positions), separator_(std::move(separator)) {}

    void fill(std::wstring& out, bool forced) {
        if (left_ == positions_) {
            for (int place = number_.point - 1; place >= positions_; --place) write(out, place);
        }
        --left_;
        if (forced || left_ < number_.point) write(out, left_);
    }

private:
    // The units have place 0.
    void write(std::wstring& out, int place) const {
        out += number_.at(number_.point - 1 - place);
        if (place > 0 && place % 3 == 0) out += separator_;
    }

    const Digits& number_;
    const int positions_;
    int left_;
    const std::wstring separator_;
};

void Write(std::wstring& out, const Picture& picture, const Digits& number, int exponent, LCID locale) {
    Digits power(std::abs(exponent));
    power.point = std::max(power.point, 1);
    WholeNumberWriter integerPart(number, picture.positions(Zone::Integer),
                                  picture.isGrouped() ? LocaleText(locale, LOCALE_STHOUSAND) : L"");
    WholeNumberWriter exponentPart(power, picture.positions(Zone::Exponent));
    int nextFractionDigit = number.point;

    for (const PictureToken& token : picture.tokens()) {
        const bool forced = token.kind == Kind::ForcedDigit;
        if (token.kind == Kind::Literal) {
            out += token.character;
        } else if (token.kind == Kind::Point) {
            out += LocaleText(locale, LOCALE_SDECIMAL);
        } else if (token.kind == Kind::Exponent) {
            out += token.character;
        } else if (token.kind == Kind::ExponentSign) {
            if (exponent < 0 || token.character == L'+') out += exponent < 0 ? L'-' : L'+';
        } else if (token.zone == Zone::Fraction) {
            if (forced || nextFractionDigit < std::ssize(number.digits)) out += number.at(nextFractionDigit);
            ++nextFractionDigit;
        } else {
            (token.zone == Zone::Integer ? integerPart : exponentPart).fill(out, forced);
        }
    }
}

} // namespace

Checked<std::wstring> OV_FormatNumber(double value, std::wstring_view section, LCID locale) {
    if (section.empty()) return std::wstring();
    Picture picture;
    if (!picture.read(section)) return Error::InvalidArgument;
    const double magnitude = std::abs(value * picture.scale());
    if (!std::isfinite(magnitude)) return Error::InvalidArgument;

    Digits number(magnitude);
    int exponent = 0;
    if (picture.isScientific()) {
        if (magnitude != 0) exponent = number.point - picture.positions(Zone::Integer);
        number.point = picture.positions(Zone::Integer);
    }
    if (number.round(picture.positions(Zone::Fraction))) ++(picture.isScientific() ? exponent : number.point);
    if (number.point > kMaxIntegerDigits) return Error::InvalidArgument;

    std::wstring out;
    if (value < 0 && picture.hasDigits()) out += L'-';
    Write(out, picture, number, exponent, locale);
    out.resize(std::min(out.size(), kLongestFormatted));
    return out;
}
