#pragma once

// The chance rolls of an enchant attempt from level 3 on. They keep no state: the chances,
// the level and the broken flag are all the enchant screen's.
namespace Модуль1 {

// Rolls against sh1 (levels 3 to 14).
void TryEnchantSh1();
// Rolls against sh2 (levels 15 and above).
void TryEnchantSh2();

} // namespace Модуль1
