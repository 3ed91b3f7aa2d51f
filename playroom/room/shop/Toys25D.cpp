#include "playroom/room/shop/Toys25D.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/AudioSource.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Rigidbody.h"

namespace Zerezore3V {
namespace {

void RaiseMusic(bool isPlay) {
    if (Environment3D* room = Environment3D::Live())
        room->OnEnvironmentEvent.Invoke(EnvironmentEventType::PlayMusic, isPlay);
}

void Notes(const engine::Ref<engine::ParticleSystem>& notes, bool play) {
    if (!notes) return;
    if (play) notes->Play();
    else notes->Stop();
}

} // namespace

void CarItem25D::DoStart() {
    ObjectPlayroom25D::DoStart();
    if (driving) StopCoroutine(driving);
    driving = StartCoroutine(Drive());
}

void CarItem25D::DoStop() {
    ObjectPlayroom25D::DoStop();
    if (auto* body = GetComponent<engine::Rigidbody>()) body->velocity(engine::Vector3::zero());
    if (driving) StopCoroutine(driving);
    driving = {};
}

engine::IEnumerator CarItem25D::Drive() {
    while (true) {
        if (auto* body = GetComponent<engine::Rigidbody>()) body->velocity(moveDirection * kDriveSpeed);
        co_yield nullptr;
    }
}

void CarItem25D::OnCollisionEnter(const engine::Collision& collision) {
    if (!driving || collision.contactCount() < 1 || !collision.collider()) return;
    const engine::Bounds bounds = collision.collider()->bounds();
    if (bounds.center().y + bounds.extents().y < kObstacleTop) return;
    engine::Debug::Log("[CarItem25D] " + gameObject()->name() + " turns back at " +
                       collision.collider()->gameObject()->name());
    DoStop();
    moveDirection = -moveDirection;
    if (rootSprite)
        rootSprite->rotation(engine::Quaternion::Euler(
            moveDirection == engine::Vector3{-1.0f, 0.0f, 0.0f} ? LeftRotation : RightRotation));
    DoStart();
}

void DrumItem25D::DoStart() {
    ObjectPlayroom25D::DoStart();
    RaiseMusic(true);
}

void DrumItem25D::DoStop() {
    ObjectPlayroom25D::DoStop();
    RaiseMusic(false);
}

void RadioItem25D::DoStart() {
    ObjectPlayroom25D::DoStart();
    Notes(m_MusicalNotesLeft, true);
    Notes(m_MusicalNotesRight, true);
    RaiseMusic(true);
}

void RadioItem25D::DoStop() {
    ObjectPlayroom25D::DoStop();
    Notes(m_MusicalNotesLeft, false);
    Notes(m_MusicalNotesRight, false);
    RaiseMusic(false);
}

void FlowerItem25D::Start() {
    if (Environment3D* room = Environment3D::Live()) {
        room->OnEnvironmentEvent.Add(this, [this](EnvironmentEventType type, bool isPlay) {
            if (listening) SetAction(type, isPlay);
        });
        listening = true;
    }
}

void FlowerItem25D::SetAction(EnvironmentEventType type, bool isPlay) {
    if (type != EnvironmentEventType::PlayMusic) return;
    if (isPlay) {
        ++countMusic;
        if (auto* source = audioSource(); source && source->isPlaying()) source->Stop();
        StartCoroutine(Dance());
        return;
    }
    if (countMusic < 2) {
        countMusic = 0;
        if (auto* bound = animator()) bound->SetBool("isPlay", false);
    } else {
        --countMusic;
    }
}

engine::IEnumerator FlowerItem25D::Dance() {
    co_await engine::WaitForSeconds(kDanceDelay);
    if (auto* bound = animator()) {
        bound->SetFloat("animType", 1.0f);
        bound->SetBool("isPlay", true);
    }
}

void FlowerItem25D::CloseItem() {
    ObjectPlayroom25D::CloseItem();
    listening = false;
}

} // namespace Zerezore3V
