#pragma once

#include "story/StoryScene.h"

namespace torvane {

class LoadingBar;

/// The story that opens every launch: at the morning's roll call a chick is missing, and the flock takes up arms.
/// It plays by itself and ends on the map. Once it has been seen, any tap ends it.
class IntroScene : public StoryScene {
public:
    static Scene* createScene();
    static IntroScene* create(Scene* outer) { return make<IntroScene>(outer); }
    void init(Scene* outer);

    /// Whether the chicks are heard as they pop up, which is while the nest is in view.
    bool isChickSoundEnabled() const { return chickSoundEnabled; }

private:
    void addCast();
    void playOpening();
    void addSkipButton();
    void leaveIntro();

    // The roll call, in IntroSceneForm.cpp.
    void addClipboardNode();
    void raiseForm();
    Node* addPen();
    void tikBoxNumber(std::size_t index, Node* pen);
    void revealMissingChick();
    void putFormAway();

    // The search and the call to arms, in IntroSceneAlarm.cpp.
    void search();
    void zoomOnFeather();
    void suspectBoss();
    void callToArms();
    void gatherBirds();
    void dropTitle();
    void depart(Node* title);
    void followMedic(Node* follower, Vec2 offset);

    SkeletonNode* medic = nullptr;
    bool chickSoundEnabled = false;
    bool isLeaving = false;

    // These last until the form is put away.
    Node* clipboardNode = nullptr;
    Sprite* form = nullptr;
    Sprite* fader = nullptr;
    std::vector<LoadingBar*> tickBoxes;
};

} // namespace torvane
