#pragma once

#include "ui/layout.h"

#include <array>

namespace enchant {

inline constexpr ui::WindowSpec window { "Form1", "Эмулятор энчанта ор7", 5370, 3810, 6915, 3675,
    ":/assets/enchant_icon.ico" };

extern const std::array<ui::ControlSpec, 17> controls;

} // namespace enchant
