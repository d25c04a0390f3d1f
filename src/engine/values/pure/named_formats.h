// The named formats of Format, with what each stands for in each dialect. The classic and COM dialects apply a user
// format or a rule of their own; the .NET dialect converts the value to a .NET type and applies a .NET format string.
#pragma once

#include <string_view>

struct NamedFormat {
    // In the classic and COM dialects.
    enum class Rule { User, GeneralNumber, WordPair, Unsupported };
    // What the .NET dialect converts the value to.
    enum class NetType { Double, Boolean, DateTime };

    std::wstring_view name; // a pair's name is its two words
    Rule rule;
    std::wstring_view format; // the user format, for Rule::User
    NetType netType;
    std::wstring_view netFormat;
};

inline constexpr NamedFormat kNamedFormats[] = {
    {L"General Date", NamedFormat::Rule::User, L"c", NamedFormat::NetType::DateTime, L"G"},
    {L"Long Date", NamedFormat::Rule::User, L"dddddd", NamedFormat::NetType::DateTime, L"D"},
    {L"Medium Date", NamedFormat::Rule::Unsupported, {}, NamedFormat::NetType::DateTime, L"D"},
    {L"Short Date", NamedFormat::Rule::User, L"ddddd", NamedFormat::NetType::DateTime, L"d"},
    {L"Long Time", NamedFormat::Rule::User, L"ttttt", NamedFormat::NetType::DateTime, L"T"},
    {L"Medium Time", NamedFormat::Rule::User, L"hh:mm AMPM", NamedFormat::NetType::DateTime, L"T"},
    {L"Short Time", NamedFormat::Rule::User, L"hh:mm", NamedFormat::NetType::DateTime, L"t"},
    {L"General Number", NamedFormat::Rule::GeneralNumber, {}, NamedFormat::NetType::Double, L"G"},
    {L"Currency", NamedFormat::Rule::User, L"$#,##0.00;($#,##0.00);;", NamedFormat::NetType::Double, L"C"},
    {L"Fixed", NamedFormat::Rule::User, L"0.00", NamedFormat::NetType::Double, L"0.00"},
    {L"Standard", NamedFormat::Rule::User, L"#,##0.00", NamedFormat::NetType::Double, L"N2"},
    {L"Percent", NamedFormat::Rule::User, L"0.00%", NamedFormat::NetType::Double, L"0.00%"},
    {L"Scientific", NamedFormat::Rule::User, L"0.00E+00", NamedFormat::NetType::Double, L"0.00E+00"},
    {L"Yes/No", NamedFormat::Rule::WordPair, {}, NamedFormat::NetType::Boolean, L"'Yes';'Yes';'No'"},
    {L"True/False", NamedFormat::Rule::WordPair, {}, NamedFormat::NetType::Boolean, L"'True';'True';'False'"},
    {L"On/Off", NamedFormat::Rule::WordPair, {}, NamedFormat::NetType::Boolean, L"'On';'On';'Off'"},
};
