// Formats such as "#,##0.00;(#,##0.00);'nil'".

#include "interop/netshim/format/digits.h"
#include "interop/netshim/format/format.h"
#include "interop/netshim/values/texts.h"

namespace {

constexpr int kGroupSize = 3;

// `text` is a view into the picture string, which must outlive the pieces. Digit placeholders and
// the point leave it empty.
struct Piece {
    enum Kind { Literal, WholeDigit, Point, FractionDigit, Exponent } kind;
    std::wstring_view text;
};

// One section.
class Picture {
public:
    // Reads up to the next semicolon, and takes that too.
    explicit Picture(std::wstring_view& rest) {
        while (!rest.empty() && rest.front() != L';') {
            // Quoted text is taken first, so a semicolon inside it doesn't end the section.
            if (const auto literal = TakeQuoted(rest))
                pieces_.push_back({Piece::Literal, *literal});
            else
                rest.remove_prefix(read(rest));
        }
        if (!rest.empty()) rest.remove_prefix(1);
        // Commas still pending after the last whole digit divide by a thousand each: "0,," shows
        // 1234567 as "1".
        scale_ -= kGroupSize * commas_;
    }

    bool isEmpty() const { return pieces_.empty(); }

    // Scales and rounds the number as the picture asks, and answers the exponent.
    int fit(Digits& number) const {
        number.point += scale_;
        // An exponent fixes the number of significant digits. Otherwise the count depends on where
        // the scaled point lies: 12.345 in "0.00" keeps 2 + 2 digits and becomes 12.35. The scale
        // must be applied before this.
        number.roundToSignificant((scientific_ ? whole_ : number.point) + places_);
        // This has to follow the rounding, which may move the point: 9.99 in "0E+0" rounds to 10
        // and is then written as "1E+1".
        return scientific_ ? number.normalize(whole_) : 0;
    }

    // Fits its own copy, so the caller passes the number unscaled.
    std::wstring write(Digits number) const {
        const int exponent = fit(number);
        const std::wstring whole = number.whole(leastWhole_);
        const std::wstring fraction = number.fraction(leastPlaces_);
        std::wstring text;
        int wholeLeft = static_cast<int>(whole.size());
        const auto writeWholeDownTo = [&](int left) {
            while (wholeLeft > left) {
                text += whole[whole.size() - wholeLeft--];
                // `wholeLeft` has already gone down here, so it counts the digits still to come:
                // 1234567 gets separators with 6 and with 3 left.
                if (grouped_ && wholeLeft > 0 && wholeLeft % kGroupSize == 0) text += LocaleText(LOCALE_STHOUSAND);
            }
        };
        int placeholdersLeft = whole_;
        std::size_t place = 0;
        for (const Piece& piece : pieces_) {
            switch (piece.kind) {
            case Piece::Literal: text += piece.text; break;
            // The first placeholder also writes all surplus digits. With "000" and 12345 it writes
            // "123", and the other two write "4" and "5". With too few digits, the first
            // placeholders write nothing, so literals between them keep their place.
            case Piece::WholeDigit: writeWholeDownTo(--placeholdersLeft); break;
            case Piece::Point:
                // Writes whole digits that no placeholder has claimed, as in ".00".
                writeWholeDownTo(0);
                if (!fraction.empty()) text += LocaleText(LOCALE_SDECIMAL);
                break;
            case Piece::FractionDigit:
                if (place < fraction.size()) text += fraction[place++];
                break;
            case Piece::Exponent:
                text += ExponentText(piece.text[0], exponent, static_cast<int>(std::ranges::count(piece.text, L'0')),
                                     piece.text[1] == L'+');
                break;
            }
        }
        return text;
    }

private:
    // Answers how many characters it has read.
    std::size_t read(std::wstring_view rest) {
        const wchar_t next = rest.front();
        if (next == L'0' || next == L'#') {
            addDigit(next == L'0');
        } else if (next == L'.') {
            if (!std::exchange(pointSeen_, true)) pieces_.push_back({Piece::Point, {}});
        } else if (next == L',') {
            // A comma counts after a whole digit and before the point. Elsewhere it is dropped.
            if (!pointSeen_ && whole_ > 0) ++commas_;
        } else if (const std::size_t length = exponentLength(rest)) {
            scientific_ = true;
            pieces_.push_back({Piece::Exponent, rest.substr(0, length)});
            return length;
        } else {
            if (next == L'%') scale_ += 2;
            pieces_.push_back({Piece::Literal, rest.substr(0, 1)});
        }
        return 1;
    }

    void addDigit(bool required) {
        pieces_.push_back({pointSeen_ ? Piece::FractionDigit : Piece::WholeDigit, {}});
        if (pointSeen_) {
            ++places_;
            // The last required place sets the minimum, so "0.0#0" shows at least three.
            if (required) leastPlaces_ = places_;
            return;
        }
        ++whole_;
        // After the first 0, each further placeholder is required too: "0##" writes at least three
        // digits.
        if (required || leastWhole_ > 0) ++leastWhole_;
        // Another digit follows the commas, so they ask for grouping and no longer count as
        // divisors.
        if (std::exchange(commas_, 0) > 0) grouped_ = true;
    }

    // (E | e) [+ | -] 0 {0}
    static std::size_t exponentLength(std::wstring_view rest) {
        if (rest.size() < 2 || (rest[0] != L'E' && rest[0] != L'e')) return 0;
        const std::wstring_view zeros = rest.substr(rest[1] == L'+' || rest[1] == L'-' ? 2 : 1);
        return zeros.starts_with(L'0') ? rest.size() - TrimStart(zeros, L"0").size() : 0;
    }

    std::vector<Piece> pieces_;
    int whole_ = 0, leastWhole_ = 0;
    int places_ = 0, leastPlaces_ = 0;
    int scale_ = 0;  // a power of ten
    int commas_ = 0; // since the last digit before the point: they group if another follows, else they divide
    bool pointSeen_ = false, grouped_ = false, scientific_ = false;
};

} // namespace

std::wstring FormatByPicture(const Digits& number, std::wstring_view picture) {
    // The three sections are read from the same view, each going on where the last one stopped, so
    // the order of these declarations matters. Sections that are absent come out empty.
    const Picture positive(picture);
    const Picture negative(picture);
    const Picture zero(picture);
    const Picture& chosen = number.negative && !negative.isEmpty() ? negative : positive;

    Digits shown = number;
    chosen.fit(shown);
    // Zero is judged after scaling and rounding: -0.001 in "0.00;(0.00)" takes the first section
    // and shows "0.00" without a sign.
    if (shown.isZero()) return (zero.isEmpty() ? positive : zero).write(shown);
    // `number` is passed, not `shown`, since write would scale the latter again. A negative
    // section brings its own sign, so the minus is added just when the first section stands in for
    // it.
    return (number.negative && &chosen == &positive ? L"-" : L"") + chosen.write(number);
}
