// One mouse event as the view's state machine sees it: the client pixel and the state of the
// keys and buttons that change what a gesture does.
#pragma once

namespace sylva {

struct MouseInput {
    int x = 0;
    int y = 0;
    bool ctrl = false;
    // Held during a move: the middle button pans.
    bool middleButton = false;
};

} // namespace sylva
