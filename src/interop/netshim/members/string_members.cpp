/*
 * Builds the member tables of the string class and of the two enumerations that its methods take
 * as options. Methods with optional trailing arguments work on their own copy of the Call:
 * TakeOption removes a last argument of the wanted type, and the positions of the others then tell
 * the overloads apart. Searches go through Search, which folds case once and turns positions
 * within a part into positions within the whole text. Substring, Remove, ToCharArray and a
 * constructor share the range rules of Slice. Views are used for reading, so the text behind them
 * has to outlive them.
 */
#include "interop/netshim/format/format.h"
#include "interop/netshim/members/member.h"
#include "interop/netshim/values/texts.h"

namespace {

using Text = std::wstring_view;

// The order carries meaning: TakeComparison takes an odd value as ignoring case, and values from
// Ordinal up as ordinal. Scripts see the same numbers through kComparisons.
enum Comparison {
    CurrentCulture,
    CurrentCultureIgnoreCase,
    Invariant,
    InvariantIgnoreCase,
    Ordinal,
    OrdinalIgnoreCase
};
enum SplitOption { KeepEmptyEntries, RemoveEmptyEntries };

int LengthOf(Text text) { return static_cast<int>(text.size()); }
// `found` counts from the start of the searched part; `offset` is where that part begins in the
// whole text.
int Position(std::size_t found, int offset) { return found == Text::npos ? -1 : static_cast<int>(found) + offset; }

// Takes a last argument of the given type off the call.
std::optional<int> TakeOption(Call& call, ClassId type) {
    // The first argument is not taken, as a sole argument is the operand and not an option. The
    // class must match exactly, so a plain number does not pass for a StringComparison.
    if (call.count() < 2 || !call.arguments.back().is(type)) return std::nullopt;
    const int option = ToInt32(call.arguments.back());
    // Shortens the view in this Call alone; the caller's arguments stay as they are.
    call.arguments = call.arguments.first(call.count() - 1);
    return option;
}

TextComparison TakeComparison(Call& call, TextComparison usual = {}) {
    const std::optional<int> option = TakeOption(call, ClassId::StringComparison);
    // OrdinalIgnoreCase is 5, so it is ordinal and ignores case; CurrentCultureIgnoreCase is 1, so
    // it just ignores case. The current and the invariant culture come out the same.
    return option ? TextComparison{.ordinal = *option >= Ordinal, .ignoreCase = *option % 2 != 0} : usual;
}

// The text, and what is looked for in it, in one case when that is to be ignored.
struct Search {
    // After folding, `text` is a view of this object's own `folded`, so a Search must stay where
    // it was built and not be copied or moved.
    explicit Search(const Call& original) : call(original), text(call.self.text()) {
        if (call[0].isNothing()) Throw(ClassId::ArgumentNullException);
        sought = call.text(0);
        // Of the comparison just ignoreCase matters here, because the search itself compares
        // character by character.
        if (!TakeComparison(call).ignoreCase) return;
        // Positions found in the folded text are given out as positions in the original, so
        // UpperCase must keep the length.
        folded = UpperCase(text);
        text = folded;
        sought = UpperCase(sought);
    }

    // (sought [, start [, count]])
    template <class Find> int forwards(Find find) const {
        const int start = call.integer(1, 0);
        // Has to come before the default count is worked out: with a hugely negative start that
        // subtraction would overflow.
        CheckRange(start, 0, text.size());
        const int count = call.integer(2, LengthOf(text) - start);
        CheckRange(start, count, text.size());
        // In "banana", "an" from 2 on is looked for in "nana" and found at 1, so the answer is 1 +
        // 2 = 3.
        return Position(find(text.substr(start, count), sought), start);
    }

    template <class Find> int backwards(Find find) const {
        // The start is the last position that may belong to a match, and the search runs back from
        // there. For "banana" and a start of 3, `end` is 4 and the searched part is "bana", where
        // "an" is found at 1.
        const int last = call.integer(1, LengthOf(text));
        CheckRange(last, 0, text.size());
        // A start equal to the length is allowed, so the end is cut back to the text.
        const int end = std::min(last + 1, LengthOf(text));
        const int count = call.integer(2, end);
        // The count reaches back from `end`, so it can't exceed the number of characters before
        // it.
        CheckRange(0, count, end);
        return Position(find(text.substr(end - count, count), sought), end - count);
    }

    // Declared before `text`, because members are initialized in this order and the initializer of
    // `text` reads `call`.
    Call call;
    Text text;
    std::wstring sought;
    std::wstring folded;
};

NetValue TextIndexOf(const Call& call) {
    return Search(call).forwards([](Text text, Text sought) { return text.find(sought); });
}
// Takes the sought text as a set of characters, any one of which ends the search.
NetValue IndexOfAny(const Call& call) {
    return Search(call).forwards([](Text text, Text any) { return text.find_first_of(any); });
}
NetValue TextLastIndexOf(const Call& call) {
    return Search(call).backwards([](Text text, Text sought) { return text.rfind(sought); });
}
NetValue LastIndexOfAny(const Call& call) {
    return Search(call).backwards([](Text text, Text any) { return text.find_last_of(any); });
}

NetValue StartsWith(const Call& call) {
    const Search search(call);
    return search.text.starts_with(search.sought);
}

NetValue EndsWith(const Call& call) {
    const Search search(call);
    return search.text.ends_with(search.sought);
}

NetValue Chars(const Call& call) {
    const int index = call.integer(0);
    // The view's index operator does no checking of its own. Unlike a start position, an index
    // equal to the length is refused.
    if (index < 0 || index >= LengthOf(call.self.text())) Throw(Error::IndexOutOfRange);
    return call.self.text()[index];
}

// ([start [, count]])
Text Slice(const Call& call) {
    // The result is a view into the text of call.self and is good for as long as that value lives.
    // A start equal to the length gives an empty slice.
    const Text text = call.self.text();
    const int start = call.integer(0, 0);
    CheckRange(start, 0, text.size());
    const int count = call.integer(1, LengthOf(text) - start);
    CheckRange(start, count, text.size());
    return text.substr(start, count);
}

NetValue Remove(const Call& call) {
    // Slice is used for its checks and for the default count: removing from 2 on in "abcdef" gives
    // a count of 4 and leaves "ab".
    const std::size_t count = Slice(call).size();
    return ToText(call.self).erase(call.integer(0), count);
}

NetValue Insert(const Call& call) {
    // A position equal to the length is in range and appends.
    CheckRange(call.integer(0), 0, call.self.text().size());
    return ToText(call.self).insert(call.integer(0), call.text(1));
}

NetValue Replace(const Call& call) {
    const std::wstring old = call.text(0);
    const std::wstring replacement = call.text(1);
    // An empty text would be found at 0 each time without shortening `rest`, and the loop below
    // would not end.
    if (old.empty()) Throw(Error::InvalidArgument, L"The text to replace is empty.");
    std::wstring result;
    Text rest = call.self.text();
    // Goes on after the match, so a replacement is not searched again: "aa" to "a" in "aaa" gives
    // "aa".
    for (std::size_t found; (found = rest.find(old)) != rest.npos; rest.remove_prefix(found + old.size()))
        result.append(rest.substr(0, found)).append(replacement);
    return result.append(rest);
}

template <Text (*Cut)(Text, Text)> NetValue Trimmed(const Call& call) {
    std::wstring characters;
    // The arguments are gathered into one set of characters, whether they come singly or as an
    // array. An empty set stands for white space.
    for (const NetValue& character : call.rest(0)) characters += ToText(character);
    return Cut(call.self.text(), characters.empty() ? kWhiteSpace : characters);
}

template <int Side> NetValue Pad(const Call& call) {
    // With INT_MAX as the size the check turns away just negative widths. It also makes the
    // negation for PadRight below free of overflow.
    CheckRange(0, call.integer(0), INT_MAX);
    // The sign of the width tells Padded which side to fill: positive for PadLeft, negative for
    // PadRight.
    return Padded(call.self.text(), Side * call.integer(0), call.count() > 1 ? ToChar(call[1]) : L' ');
}

// The length of the separator with which `rest` begins, or 0. No separators stand for white space.
std::size_t SeparatorAt(Text rest, std::span<const std::wstring> separators) {
    // Needs a `rest` with at least one character, which the loop in Split sees to. The bool
    // becomes a length of 1 or 0.
    if (separators.empty()) return kWhiteSpace.find(rest.front()) != Text::npos;
    // The first match in the given order wins, even when a later separator is longer: with "a"
    // before "ab", the text "abc" gives 1.
    for (const std::wstring& separator : separators) {
        if (rest.starts_with(separator)) return separator.size();
    }
    return 0;
}

// (separator... [, count] [, options])
NetValue Split(const Call& original) {
    Call call = original;
    // The options stand last, so they must come off before the count. An absent option compares
    // unequal to RemoveEmptyEntries and so keeps empty parts.
    const bool keepEmpty = TakeOption(call, ClassId::StringSplitOptions) != RemoveEmptyEntries;
    const int most = TakeOption(call, ClassId::Int32).value_or(INT_MAX);
    CheckRange(0, most, INT_MAX);
    std::vector<std::wstring> separators;
    for (const NetValue& separator : call.rest(0)) separators.push_back(ToText(separator));
    // Each text starts with the empty string, so an empty separator would answer length 0 and hide
    // those after it. If none are left, white space separates.
    std::erase(separators, L"");

    const Text text = call.self.text();
    std::vector<NetValue> parts;
    std::size_t start = 0;
    // `start` is where the current part begins and `at` is the position being tested.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SeparatorAt(text.substr(at), separators);
        // When empty parts are dropped, a separator right at `start` closes no part and is just
        // skipped.
        if (length > 0 && (keepEmpty || at > start)) {
            // Leaves room for the last part, which takes the rest uncut: "a,b,c" with a count of 2
            // gives "a" and "b,c".
            if (std::ssize(parts) + 1 >= most) break;
            parts.emplace_back(text.substr(start, at - start));
        }
        // Steps over a whole separator, or over one character when none begins here.
        at += std::max<std::size_t>(length, 1);
        if (length > 0) start = at;
    }
    // A count of 0 gives an empty array. An empty text still gives one empty part, unless empty
    // parts are dropped.
    if (most > 0 && (keepEmpty || start < text.size())) parts.emplace_back(text.substr(start));
    return NetArray::of(ClassId::String, parts);
}

std::wstring Joined(Text separator, std::span<const NetValue> values) {
    std::wstring text;
    // The first value is known by its address, so no separator is put before it. This needs the
    // loop variable to be a reference into the span.
    for (const NetValue& value : values)
        text.append(&value == values.data() ? Text() : separator).append(FormatValue(value));
    return text;
}

// (separator, value...) or (separator, array, start, count)
NetValue Join(const Call& call) {
    // Four arguments alone do not make this the form with a range, as they may be a separator and
    // three values; the second must also be an array.
    const auto* array = call.count() == 4 ? call[1].object<NetArray>() : nullptr;
    if (!array) return Joined(call.text(0), call.rest(1));
    // Kept in a local because the subspan below points into it.
    const std::vector<NetValue> values = array->values();
    CheckRange(call.integer(2), call.integer(3), values.size());
    return Joined(call.text(0), std::span(values).subspan(call.integer(2), call.integer(3)));
}

// (left, right [, ignoreCase | comparison])
NetValue Compare(const Call& original) {
    Call call = original;
    // The default is spelled out as not ordinal, in contrast to Equals, which uses the plain
    // TextComparison.
    TextComparison how = TakeComparison(call, {.ordinal = false});
    // A StringComparison has been taken off by now, so a third argument that is left is the
    // ignoreCase flag.
    if (call.count() > 2) how.ignoreCase = ToBool(call[2]);
    return CompareTexts(call.text(0), call.text(1), how);
}

NetValue TextEquals(const Call& original) {
    Call call = original;
    // Must come before the count is looked at: a.Equals(b, OrdinalIgnoreCase) arrives with two
    // arguments and would otherwise pass for the shared form.
    const TextComparison how = TakeComparison(call);
    const NetValue& other = call.count() > 1 ? call[1] : call.self;
    // Where either side is no text the comparison option has no part in the answer.
    if (!call[0].isText() || !other.isText()) return AreEqual(call[0], other);
    return CompareTexts(call[0].text(), other.text(), how) == 0;
}

// (character, count) or (characters [, start, count])
NetValue ConstructString(const Call& call) {
    if (call.count() == 2) {
        // Refuses a negative count, which would turn into a huge size in the string's constructor.
        CheckRange(0, call.integer(1), INT_MAX);
        return std::wstring(call.integer(1), ToChar(call[0]));
    }
    // The text becomes the `self` of a temporary Call, and dropping the first argument moves start
    // and count to where Slice expects them. The temporary lives until the returned NetValue has
    // been made from the view.
    return Slice({call.type, call.text(0), call.arguments.subspan(1)});
}

NetValue ToUpper(const Call& call) { return UpperCase(call.self.text()); }
NetValue ToLower(const Call& call) { return LowerCase(call.self.text()); }

// InvokeOnValue uses the name "Chars" as the default member of a text, so that row must keep its
// name. Contains rests on TextIndexOf and thus takes a comparison as its second argument too.
constexpr Member kStringMembers[] = {
    Property(L"Length", [](const Call& call) { return LengthOf(call.self.text()); }),
    Method(L"Chars", 1, 1, Chars),
    Method(L"Clone", 0, 0, [](const Call& call) { return call.self; }),
    Method(L"CompareTo", 1, 1, CompareToArgument),
    Method(L"Contains", 1, 2, [](const Call& call) { return ToInt32(TextIndexOf(call)) >= 0; }),
    Method(L"EndsWith", 1, 2, EndsWith),
    Method(L"IndexOf", 1, 4, TextIndexOf),
    Method(L"IndexOfAny", 1, 3, IndexOfAny),
    Method(L"Insert", 2, 2, Insert),
    Method(L"LastIndexOf", 1, 4, TextLastIndexOf),
    Method(L"LastIndexOfAny", 1, 3, LastIndexOfAny),
    Method(L"PadLeft", 1, 2, Pad<1>),
    Method(L"PadRight", 1, 2, Pad<-1>),
    Method(L"Remove", 1, 2, Remove),
    Method(L"Replace", 2, 2, Replace),
    Method(L"Split", 0, Member::kAny, Split),
    Method(L"StartsWith", 1, 2, StartsWith),
    Method(L"Substring", 1, 2, [](const Call& call) { return Slice(call); }),
    Method(L"ToCharArray", 0, 2, [](const Call& call) { return CharArray(Slice(call)); }),
    Method(L"ToLower", 0, 0, ToLower),
    Method(L"ToLowerInvariant", 0, 0, ToLower),
    Method(L"ToUpper", 0, 0, ToUpper),
    Method(L"ToUpperInvariant", 0, 0, ToUpper),
    Method(L"Trim", 0, Member::kAny, Trimmed<Trim>),
    Method(L"TrimEnd", 0, Member::kAny, Trimmed<TrimEnd>),
    Method(L"TrimStart", 0, Member::kAny, Trimmed<TrimStart>),

    Shared(kConstructor, 1, 3, ConstructString),
    Constant(L"Empty", [](const Call&) { return L""; }),
    Shared(L"Compare", 2, 3, Compare),
    Shared(L"CompareOrdinal", 2, 2, [](const Call& call) { return CompareTexts(call.text(0), call.text(1)); }),
    Shared(L"Concat", 0, Member::kAny, [](const Call& call) { return Joined({}, call.rest(0)); }),
    Shared(L"Copy", 1, 1, [](const Call& call) { return call.text(0); }),
    Shared(L"Equals", 1, 3, TextEquals),
    Shared(L"Format", 1, Member::kAny, [](const Call& call) { return FormatComposite(call.text(0), call.rest(1)); }),
    Shared(L"IsNullOrEmpty", 1, 1, [](const Call& call) { return call.text(0).empty(); }),
    Shared(L"IsNullOrWhiteSpace", 1, 1, [](const Call& call) { return Trim(call.text(0)).empty(); }),
    Shared(L"Join", 2, Member::kAny, Join),
};

// Enumerator gives the values the class of this enumeration, and by that class TakeOption tells
// them from a plain number.
constexpr Member kComparisons[] = {
    Enumerator<CurrentCulture>(L"CurrentCulture"),
    Enumerator<CurrentCultureIgnoreCase>(L"CurrentCultureIgnoreCase"),
    Enumerator<Invariant>(L"InvariantCulture"),
    Enumerator<InvariantIgnoreCase>(L"InvariantCultureIgnoreCase"),
    Enumerator<Ordinal>(L"Ordinal"),
    Enumerator<OrdinalIgnoreCase>(L"OrdinalIgnoreCase"),
};

// RemoveEmptyEntries is the value that Split compares with; None has the same effect as leaving
// the option out.
constexpr Member kSplitOptions[] = {
    Enumerator<KeepEmptyEntries>(L"None"),
    Enumerator<RemoveEmptyEntries>(L"RemoveEmptyEntries"),
};

} // namespace

std::span<const Member> StringMembers() { return kStringMembers; }
std::span<const Member> StringComparisonMembers() { return kComparisons; }
std::span<const Member> StringSplitOptionsMembers() { return kSplitOptions; }
