#pragma once

namespace engine {

/// One of the slots that decoding pictures takes turns in, held for as long as it lives: there are half as many as
/// the cores. A scene asks for all its pictures at once; were they all decoded at once, they would crowd out the
/// threads that draw and the main loop for as long as that takes.
class DecodingSlot {
public:
    /// Waits for one to be free.
    DecodingSlot();
    DecodingSlot(const DecodingSlot&) = delete;
    ~DecodingSlot();
};

} // namespace engine
