/*
 * Picks a clip by name and drives it with the frame time. Play releases the previous clip before
 * it applies the new one, so that the new clip records the true values and not animated ones.
 * `_current` points into `_clips`, whose elements must therefore stay in place while it is set.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(ClipPlayer, Component, _clips)

bool ClipPlayer::HasClip(std::string_view name) const {
    return std::ranges::find(_clips, name, &Clip::name) != _clips.end();
}

bool ClipPlayer::IsLooping(std::string_view name) const {
    const auto clip = std::ranges::find(_clips, name, &Clip::name);
    return clip != _clips.end() && clip->loop;
}

bool ClipPlayer::Play(std::string_view name) {
    const auto clip = std::ranges::find(_clips, name, &Clip::name);
    if (clip == _clips.end()) return false;
    if (Clip* previous = std::exchange(_current, &*clip)) previous->Release(&*clip);
    _time = 0;
    clip->Apply(0);
    return true;
}

void ClipPlayer::Stop() {
    if (Clip* clip = std::exchange(_current, nullptr)) clip->Release();
}

void ClipPlayer::Check(std::vector<std::string>& problems) const {
    for (const Clip& clip : _clips) clip.Check(*GetNode(), problems);
}

void ClipPlayer::OnFieldsSet() {
    for (Clip& clip : _clips) clip.Prepare(*GetNode());
}

void ClipPlayer::OnUpdate() {
    // The step that crosses the end is still applied, and Clip::Apply limits it to the last pose.
    // After that IsPlaying is false and nothing is written, but the clip is not released until
    // Stop or the next Play.
    if (IsPlaying()) _current->Apply(_time += Time::Delta());
}
