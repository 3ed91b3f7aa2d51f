/*
 * Moves a panel between local zero and the position Start recorded; within 0.00001 of zero it
 * counts as showing.
 */
#include "activities/conversation/tour/PanelBehaviour.h"

#include "engine/core/Transform.h"

void PanelBehaviour::Start() { _startPosition = transform()->localPosition(); }

void PanelBehaviour::Popup(bool isShow) { transform()->localPosition(isShow ? engine::Vector3{} : _startPosition); }

bool PanelBehaviour::isShowing() const { return transform()->localPosition().sqrMagnitude() < 1e-10f; }
