#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Component.h"

// Plays one of its clips at a time, when told to. Hiding it stops the clip and puts its nodes back.
class ClipPlayer : public Component {
    COMPONENT(ClipPlayer)

public:
    bool HasClip(std::string_view name) const;
    bool IsLooping(std::string_view name) const;

    // From the start, in place of any other clip. False for an unknown name.
    bool Play(std::string_view name);
    void Stop();

    // A clip that does not loop stops at its end and keeps its last pose.
    bool IsPlaying() const { return _current && !_current->IsOver(_time); }

    void Check(std::vector<std::string>& problems) const override;

protected:
    void OnFieldsSet() override;
    void OnDisable() override { Stop(); }

private:
    void OnUpdate() override;

    std::vector<Clip> _clips;
    Clip* _current = nullptr;
    float _time = 0;
};
