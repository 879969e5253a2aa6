#pragma once

namespace frigano {

class TmyCanvas;
struct RaumSkizze;

// Paints the room sketch on Canvas: the picture filled white with a black frame, the
// compass circle and its north line, the strokes (red or black pen, MoveTo / LineTo), the
// centre text. The surface's pen and brush are left black and white.
void RaumSkizzeMalen(TmyCanvas &Canvas, const RaumSkizze &Skizze);

} // namespace frigano
