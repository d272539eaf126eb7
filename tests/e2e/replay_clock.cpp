// Loaded into the game by the random-input test (LD_PRELOAD): the clock that seeds the game's
// random source counts on from ENCHANT_SEED instead of telling the time, so a run with the same
// seed rolls the same numbers. Qt reads the time through clock_gettime and is not affected.

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace {

std::int64_t firstTick()
{
    const char *seed = std::getenv("ENCHANT_SEED");
    return seed == nullptr ? 0 : std::strtoll(seed, nullptr, 10);
}

} // namespace

// The definition libstdc++ exports, which the game's seeding calls through the dynamic linker.
std::chrono::system_clock::time_point std::chrono::system_clock::now() noexcept
{
    // Ticks a few microseconds apart, as a real reseed sees them.
    static std::int64_t tick = firstTick();
    tick += 4096;
    return time_point(duration(tick));
}
