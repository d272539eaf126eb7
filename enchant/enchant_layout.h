#pragma once

#include "ui/layout.h"

#include <array>

namespace enchant {

inline constexpr ui::WindowSpec window { "Form1", "Эмулятор энчанта ор7", 5370, 3810, 6915, 3675,
    ":/assets/enchant_icon.ico" };

extern const std::array<ui::ControlSpec, 17> controls;

// What a screen reader says of the screen, in the screen's words ("пух" the weapons, "точек"
// the scrolls), as sentences without the signs that speech reads out as words.
namespace spoken {
inline constexpr const char *state = "заточено на %1, точек %2, пух %3";
inline constexpr const char *broken = "сломано на %1, точек %2, пух %3";
inline constexpr const char *attempt = "заточено на %1, точек %2";
inline constexpr const char *reset = "новая пуха, пух %1";
inline constexpr const char *refused = "вы можете жахнуть только несломанной пухой";
inline constexpr const char *bonus
    = "ваша экипировка Скарлион боу и Скарлион лайт сет, повышены атака, защита и реген хп";
inline constexpr const char *noScrolls = "точки кончились, бой с гравноком";
inline constexpr const char *noWeapons = "пухи кончились, бой с гравноком";
} // namespace spoken

} // namespace enchant
