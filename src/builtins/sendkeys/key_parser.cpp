#include "builtins/sendkeys/key_parser.h"

#include "engine/core/names.h"

namespace {

constexpr int kSmallestOfFiveDigits = 10000;

KeyCode ModifierOf(wchar_t prefix) {
    switch (prefix) {
    case L'+': return kWithShift;
    case L'^': return kWithCtrl;
    case L'%': return kWithAlt;
    default: return 0;
    }
}

bool IsLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

class KeyParser {
public:
    KeyParser(std::wstring_view text, bool capsLock, POINT& lastPosition, KeyQueue& queue)
        : rest_(text.substr(0, text.find(L'\0'))), capsLock_(capsLock), lastPosition_(lastPosition), queue_(queue) {}

    // { {"+" | "^" | "%"} ( "(" <items> ")" | "~" | "{" <braced> "}" | <character> ) }
    Error parse() {
        std::vector<KeyCode> groups; // the modifiers of each open group
        while (!rest_.empty() && error_ == Error::None) {
            if (!groups.empty() && accept(L')')) {
                groups.pop_back();
                continue;
            }
            KeyCode modifiers = groups.empty() ? 0 : groups.back();
            while (ModifierOf(peek())) modifiers |= ModifierOf(take());

            if (accept(L'('))
                groups.push_back(modifiers);
            else if (accept(L'{'))
                parseBraced(modifiers);
            else if (accept(L'~'))
                enqueue(VK_RETURN | modifiers);
            else if (!rest_.empty())
                enqueue(keyFor(take(), modifiers));
        }
        if (!groups.empty()) fail(Error::KeysMissingParen);
        return error_;
    }

private:
    wchar_t peek() const { return rest_.empty() ? L'\0' : rest_.front(); }
    bool atDigit() const { return peek() >= L'0' && peek() <= L'9'; }
    wchar_t take() {
        const wchar_t taken = rest_.front();
        rest_.remove_prefix(1);
        return taken;
    }
    bool accept(wchar_t expected) { return peek() == expected && take(); }
    void skipBlanks() {
        while (accept(L' ')) {
        }
    }
    // The first error counts.
    void fail(Error error) {
        if (error_ == Error::None) error_ = error;
    }

    void enqueue(KeyCode code, size_t count = 1) {
        if (queue_.codes.size() + count > KeyQueue::kMaxCodes) return fail(Error::TooManyKeys);
        queue_.codes.insert(queue_.codes.end(), count, code);
    }

    KeyCode keyFor(wchar_t character, KeyCode modifiers) {
        const KeyCode code = KeyCodeFromCharacter(character).value_or(0);
        if (code == 0) fail(Error::InvalidKeyName);
        if (modifiers & (kWithCtrl | kWithAlt)) return (code & ~kWithShift) | modifiers;
        return (code | modifiers) ^ (capsLock_ && IsLetter(character) ? kWithShift : 0);
    }

    KeyCode keyNamed(std::wstring_view name, KeyCode modifiers) {
        if (const std::optional<KeyCode> code = KeyCodeFromName(name)) return *code | modifiers;
        if (!(modifiers & kWithAlt) && OV_SameName(name, L"Menu")) return VK_MENU | kWithAlt | modifiers;
        if (name.size() == 1) return keyFor(name.front(), modifiers);
        fail(Error::InvalidKeyName);
        return 0;
    }

    // <key name> [<count>] "}" | <mouse name> [<x> "," <y>] "}"
    void parseBraced(KeyCode modifiers) {
        const size_t length = peek() == L'}' ? 1 : rest_.find_first_of(L" }");
        if (length == rest_.npos) return fail(Error::KeysMissingBrace);
        const KeyCode code = keyNamed(rest_.substr(0, length), modifiers);
        rest_.remove_prefix(length);
        skipBlanks();

        if (code & kMouseMove) {
            enqueue(code);
            parsePosition();
        } else {
            enqueue(code, atDigit() ? parseNumber() : 1);
        }
        if (!accept(L'}')) fail(Error::KeysMissingBrace);
    }

    void parsePosition() {
        if (peek() != L'}') {
            const LONG x = parseCoordinate();
            if (!accept(L',')) return fail(Error::KeysMissingComma);
            lastPosition_ = {x, parseCoordinate()};
        }
        if (queue_.positions.size() == KeyQueue::kMaxPositions) return fail(Error::TooManyKeys);
        queue_.positions.push_back(lastPosition_);
    }

    int parseCoordinate() {
        skipBlanks();
        return accept(L'-') ? -parseNumber() : parseNumber();
    }

    int parseNumber() {
        int number = 0;
        while (atDigit() && number < kSmallestOfFiveDigits) number = number * 10 + (take() - L'0');
        return number;
    }

    std::wstring_view rest_;
    bool capsLock_;
    POINT& lastPosition_;
    KeyQueue& queue_;
    Error error_ = Error::None;
};

} // namespace

Error OV_SendKeysParse(std::wstring_view text, bool capsLock, POINT& lastPosition, KeyQueue& queue) {
    return KeyParser(text, capsLock, lastPosition, queue).parse();
}
