#pragma once

class Object;
class SceneUrlController;

// The navigation of a screen: the entry overlay that fades out as the screen opens, the exit
// overlay that fades in during a change of screen, and the SceneUrlController that the
// screen's buttons call.
SceneUrlController& Navigation(Object& root);
