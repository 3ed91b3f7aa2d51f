/*
 * Lays track pieces end to end along x and recycles them, with the holder's child order as the
 * queue: child 0 is the rearmost and the last child the foremost. SetField restarts the track, and
 * CloneField extends it by one piece length.
 */
#include "games/quiz/word_walk/FieldHandle.h"
#include "games/quiz/word_walk/FieldItem.h"

#include "backend/storage/LocalDataPlayer.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace WordWalk {

void FieldHandle::Start() { SetField(LocalDataPlayer::FieldIndex()); }

// Gives null for a theme outside the prefab list or with no holder; SetField then stops before
// onFieldDistance is told.
engine::Transform* FieldHandle::MakePiece(float x) {
    if (theme_ < 0 || theme_ >= static_cast<std::int32_t>(FieldPrefabs.size()) || !field) return nullptr;
    engine::GameObject* piece =
        engine::Object::Instantiate(FieldPrefabs[static_cast<std::size_t>(theme_)], field.get(), false);
    piece->transform()->localPosition({x, 0.0f, 0.0f});
    return piece->transform();
}

void FieldHandle::SetField(std::int32_t index) {
    theme_ = index;
    LocalDataPlayer::FieldIndex(index);
    if (skyRender && index >= 0 && index < static_cast<std::int32_t>(skysSpr.size()))
        skyRender->sprite(skysSpr[static_cast<std::size_t>(index)]);
    // The loop below ends only when childCount falls to 0, so pieces must go at once; a deferred
    // destroy would keep it spinning.
    if (!field) return;
    while (field->childCount() > 0) engine::Object::DestroyImmediate(field->GetChild(0)->gameObject());
    engine::Transform* first = MakePiece(0.0f);
    if (!first) return;
    const auto* item = first->GetComponent<FieldItem>();
    fieldDistance_ = item ? 10.0f * item->MeshSize().x : 0.0f;
    fieldClonePosX = 0.0f;
    if (engine::Transform* behind = MakePiece(-fieldDistance_)) behind->SetAsFirstSibling();
    QuorSafetyAction::SafeInvoke(onFieldDistance, fieldDistance_);
}

void FieldHandle::CloneField() {
    if (!field) return;
    // With pieces 20 long, SetField leaves them at -20 and 0. The first call adds one at 20; the
    // second finds three laid and moves the one at -20 to 40.
    fieldClonePosX += fieldDistance_;
    engine::Transform* piece = nullptr;
    if (field->childCount() >= static_cast<int>(kMaxPieces)) {
        piece = field->GetChild(0);
        piece->localPosition({fieldClonePosX, 0.0f, 0.0f});
    } else {
        piece = MakePiece(fieldClonePosX);
    }
    if (piece) piece->SetAsLastSibling();
}

} // namespace WordWalk
