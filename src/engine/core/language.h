#pragma once

// The dialect of a module, chosen by its '#Language line. Hosts see these numbers.
enum class Language : int { Classic = 0, Com = 1, Net = 2 };

inline constexpr int kLanguageCount = 3;
