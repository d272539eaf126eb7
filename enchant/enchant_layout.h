#pragma once

#include "ui/layout.h"

#include <array>

namespace enchant {

inline constexpr ui::WindowSpec window { "Form1", "Эмулятор энчанта ор7", 5370, 3810, 6915, 3675,
    ":/assets/enchant_icon.ico" };

extern const std::array<ui::ControlSpec, 17> controls;

// What a screen reader says of the screen, in the screen's words: the level line, the broken
// marker and the counter line ("пух" the weapons, "точек" the scrolls). The refused fight and
// the equipment bonus are told by the captions that say them on screen.
namespace spoken {
inline constexpr const char *state = "заточено на +%1, точек %2, пух %3";
inline constexpr const char *broken = "СЛОМАНО!=( на +%1, точек %2, пух %3";
inline constexpr const char *attempt = "заточено на +%1, точек %2";
inline constexpr const char *reset = "новая пуха, пух %1";
} // namespace spoken

} // namespace enchant
