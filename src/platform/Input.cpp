/*
 * Holds one process-wide back-key flag, which keeps its value until the next setBackPressed().
 */
#include "platform/Input.h"

namespace zestoria {
namespace {
bool backPressedThisFrame = false;
}

bool Input::backPressed() { return backPressedThisFrame; }
void Input::setBackPressed(bool pressed) { backPressedThisFrame = pressed; }

}  // namespace zestoria
