#pragma once

#include "ui/layout.h"

#include <array>

namespace battle {

inline constexpr ui::WindowSpec window { "Form2", "Form2", 5445, 1530, 5685, 8490, nullptr };

inline constexpr const char *windowPicture = ":/assets/battle_picture.bmp";

extern const std::array<ui::ControlSpec, 12> controls;

// What a screen reader says of the screen, in the screen's words: the hit line and the two
// bars, which it names by the captions laid across them, in per cent said without the sign.
namespace spoken {
inline constexpr const char *turn = "снесли %1 хп, хп гравнока %2 из 100, ваше хп %3 из 100";
inline constexpr const char *state = "заточено на %1, снесли %2 хп, хп гравнока %3 из 100, ваше хп %4 из 100";
} // namespace spoken

} // namespace battle
