/*
 * Limits concurrent decoding through one semaphore that the whole process shares.
 */
#include "engine/render/DecodingSlot.h"

#include <algorithm>
#include <semaphore>
#include <thread>

namespace engine {
namespace {

std::counting_semaphore<>& decodingSlots() {
    // Eight hardware threads give four slots; an unknown count, reported as 0, still gives one.
    static std::counting_semaphore<> slots(std::max(1u, std::thread::hardware_concurrency() / 2));
    return slots;
}

} // namespace

DecodingSlot::DecodingSlot() {
    decodingSlots().acquire();
}

DecodingSlot::~DecodingSlot() {
    decodingSlots().release();
}

} // namespace engine
