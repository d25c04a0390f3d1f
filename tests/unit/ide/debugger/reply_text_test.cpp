// The text forms of the debugger protocol: action texts out, replies split, fields and quoted names read.
#include "ide/debugger/debugger_client.h"

#include <gtest/gtest.h>

namespace {

using ide::kNoNumber;

// The numbers go between the verb and the quoted name, so a missing first number drops the second
// as well: with kNoNumber and 5 the text is just break "m". Other negative numbers are written
// out, as -3 is. A null name leaves out the quotes altogether.
TEST(ActionText, WritesEachNumberOnlyAfterTheOneBeforeIt) {
    const struct {
        const wchar_t* verb;
        const wchar_t* name;
        int first, second;
        const wchar_t* text;
    } cases[] = {
        {L"run", L"Macro1", kNoNumber, kNoNumber, L"run \"Macro1\""},
        {L"pause", nullptr, kNoNumber, kNoNumber, L"pause"},
        {L"break", L"m", 12, 1, L"break 12 1 \"m\""},
        {L"break", L"m", 12, kNoNumber, L"break 12 \"m\""},
        {L"break", L"m", kNoNumber, 5, L"break \"m\""},
        {L"jump", L"m", 7, -3, L"jump 7 -3 \"m\""},
        {L"?stack", nullptr, 100, kNoNumber, L"?stack 100"},
    };
    for (const auto& c : cases) EXPECT_EQ(ide::ActionText(c.verb, c.name, c.first, c.second), c.text) << c.text;
}

// The braces hold the level, then the language, and one blank parts them from the expression. The
// expression is passed on unchanged, so " 1+1" with its own leading blank ends up behind two
// blanks.
TEST(ActionText, EvaluationCarriesLevelAndLanguage) {
    EXPECT_EQ(ide::EvalActionText(L"?get", -1, 2, L"x"), L"?get {-1,2} x");
    EXPECT_EQ(ide::EvalActionText(L"?get", -1, 1, L" 1+1"), L"?get {-1,1}  1+1");
}

// The first line break divides the reply: before it stand verb and arguments, after it the fields,
// whose own line breaks are kept. The blanks around the arguments go, so "!queued   true" gives
// "true" and "!x \r\n" gives empty arguments.
TEST(SplitReply, TakesVerbArgumentsAndFields) {
    const struct {
        const wchar_t* text;
        const wchar_t* verb;
        const wchar_t* arguments;
        const wchar_t* fields;
    } cases[] = {
        {L"!break \"Module1\"\r\nLineNum=12\r\nOnOff=1\r\n", L"!break", L"\"Module1\"", L"LineNum=12\r\nOnOff=1\r\n"},
        {L"!notify_end", L"!notify_end", L"", L""},
        {L"!queued   true", L"!queued", L"true", L""},
        {L"!stack 100\r\n1: [m|Main#  2] x", L"!stack", L"100", L"1: [m|Main#  2] x"},
        {L"!x \r\n", L"!x", L"", L""},
    };
    for (const auto& c : cases) {
        const ide::ReplyParts parts = ide::SplitReply(c.text);
        EXPECT_EQ(parts.verb, c.verb) << c.text;
        EXPECT_EQ(parts.arguments, c.arguments) << c.text;
        EXPECT_EQ(parts.fields, c.fields) << c.text;
    }
}

TEST(ReplyField, FindsWholeNamesAndTurnsEscapesIntoLineBreaks) {
    // The doubled backslashes put the four characters \r\n into the value of Line; a real line
    // break ends a field. LineNum follows Line so that a match on the beginning of a name alone
    // would show.
    const wchar_t* fields = L"Line=a\\r\\nb\r\nLineNum=12\r\nOnOff=-1\r\nDepth=\r\nText=x=y";
    EXPECT_EQ(ide::GetReplyField(fields, L"Line"), L"a\r\nb");
    EXPECT_EQ(ide::GetReplyField(fields, L"LineNum"), L"12");
    EXPECT_EQ(ide::GetReplyField(fields, L"Text"), L"x=y");
    // Num is only the tail of LineNum and so counts as missing, as does "line" in the wrong case.
    // A missing field reads as an empty string, not as an error.
    EXPECT_EQ(ide::GetReplyField(fields, L"Num"), L"");
    EXPECT_EQ(ide::GetReplyField(fields, L"line"), L"");
    EXPECT_EQ(ide::GetReplyField(L"", L"Line"), L"");
    EXPECT_EQ(ide::GetReplyFieldInt(fields, L"LineNum"), 12);
    EXPECT_EQ(ide::GetReplyFieldInt(fields, L"OnOff"), -1);
    // An empty value reads as 0 and digits are read up to the first other character, so "42abc" is
    // 42. A caller cannot tell Depth= from Depth=0 by the number.
    EXPECT_EQ(ide::GetReplyFieldInt(fields, L"Depth"), 0);
    EXPECT_EQ(ide::GetReplyFieldInt(L"N=42abc", L"N"), 42);
    EXPECT_TRUE(ide::GetReplyFieldBool(fields, L"OnOff"));
    EXPECT_FALSE(ide::GetReplyFieldBool(fields, L"Missing"));
}

TEST(QuotedArgument, IsTheTextBetweenTheFirstTwoQuotes) {
    EXPECT_EQ(ide::SplitQuotedArgument(L"12 \"Module1\" x"), L"Module1");
    // A doubled quote is no escape: the second quote ends the name, which leaves a. With a single
    // quote the whole argument comes back, quote included; with none the result is empty.
    EXPECT_EQ(ide::SplitQuotedArgument(L"\"a\"\"b\""), L"a");
    EXPECT_EQ(ide::SplitQuotedArgument(L"no quotes"), L"");
    EXPECT_EQ(ide::SplitQuotedArgument(L"\"open"), L"\"open");
}

} // namespace

namespace {

// The number is written once: the engine's descriptions of run-time errors begin with it already.
TEST(ErrorText, NamesTheLineMarksTheOffsetAndWritesTheNumberOnceLargeOnesInHex) {
    const struct {
        const wchar_t* module;
        long line;
        const wchar_t* lineText;
        int offset;
        long number;
        const wchar_t* description;
        const wchar_t* text;
    } cases[] = {
        {L"Macro1", 3, L"x = 1 / 0", 6, 11, L"Division by zero", L"Macro1#3: x = 1 <here>/ 0\n(11) Division by zero"},
        {L"Macro1", 3, L"x = 1 / 0", 65535, 11, L"Division by zero", L"Macro1#3: x = 1 / 0\n(11) Division by zero"},
        {L"", 0, L"", 65535, 10062, L"Division by zero", L"(10062) Division by zero"},
        {L"m", 1, L"y", 0, static_cast<long>(0x80004005), L"Division by zero",
         L"m#1: <here>y\n(&H80004005) Division by zero"},
        {L"Macro1", 3, L"x = 1 / 0", 65535, 11, L"(11) Division by zero",
         L"Macro1#3: x = 1 / 0\n(11) Division by zero"},
        {L"", 0, L"", 65535, static_cast<long>(0x80004005), L"(&h80004005) Failed", L"(&h80004005) Failed"},
        // Another number, or the number without its blank, is part of the description.
        {L"", 0, L"", 65535, 11, L"(12) Division by zero", L"(11) (12) Division by zero"},
        {L"", 0, L"", 65535, 11, L"(11)", L"(11) (11)"},
        {L"", 0, L"", 65535, 1, L"(11) Division by zero", L"(1) (11) Division by zero"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ide::ErrorReportText(c.module, c.line, c.lineText, c.offset, c.number, c.description), c.text);
}

// The sources are tried in order: a description wins, then a nonzero scode, written in hex, then
// wCode in decimal. The one record is changed step by step, so wCode is still 7 when the
// description takes over.
TEST(ErrorText, ACodeWithoutDescriptionStandsForItself) {
    EXCEPINFO record{};
    record.scode = E_FAIL;
    EXPECT_EQ(ide::ErrorRecordDescription(record), L"ActiveX error code = 0x80004005");
    record.scode = 0;
    record.wCode = 7;
    EXPECT_EQ(ide::ErrorRecordDescription(record), L"Error code = 7");
    // A plain array has no length prefix as a real BSTR does, so this text can only be read up to
    // its terminating zero and must not be freed with SysFreeString.
    wchar_t described[] = L"Bad file";
    record.bstrDescription = described;
    EXPECT_EQ(ide::ErrorRecordDescription(record), L"Bad file");
}

} // namespace
