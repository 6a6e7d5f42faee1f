#pragma once

#include <cstddef>
#include <vector>

/// Where the mix goes. Until the host opens one of these, the game is silent.
namespace engine::AudioOutput {

/// Without a sound device it logs one warning, and the game stays silent.
void OpenDevice();

constexpr int LoopbackRate = 44100;

/// Mixes only when asked to, for tests. Throws if it cannot be had.
void OpenLoopback();
/// The next samples of the loopback mix, in mono.
std::vector<float> RenderLoopback(std::size_t count);

} // namespace engine::AudioOutput
