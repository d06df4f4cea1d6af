#pragma once
// Where things are in the room picture: the shadow picture is cut to fit its window, and the
// scenario places the shadow and the lamp light at these points.

// The window: outer frame, and the glass inside it divided by one upright and one cross bar.
constexpr int RoomWindowX0 = 70, RoomWindowY0 = 70, RoomWindowX1 = 290, RoomWindowY1 = 290;
constexpr int RoomFrame = 12, RoomBar = 8;
constexpr int RoomBarX = (RoomWindowX0 + RoomWindowX1) / 2,
              RoomBarY = (RoomWindowY0 + RoomWindowY1) / 2 - 10;
// The shadow picture's place on the screen (its top-left corner) and size.
constexpr int RoomShadowX = 120, RoomShadowY = 96, RoomShadowW = 130, RoomShadowH = 182;
// The lamp flame; the lamp light picture is centred on it.
constexpr int RoomLampX = 388, RoomLampY = 214;
constexpr int RoomLampLightSize = 256;
