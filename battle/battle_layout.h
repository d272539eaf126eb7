#pragma once

#include "ui/layout.h"

#include <array>

namespace battle {

inline constexpr ui::WindowSpec window { "Form2", "Form2", 5445, 1530, 5685, 8490, nullptr };

inline constexpr const char *windowPicture = ":/assets/battle_picture.bmp";

extern const std::array<ui::ControlSpec, 12> controls;

} // namespace battle
