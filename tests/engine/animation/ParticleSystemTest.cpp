/*
 * Follows particle systems through showing, looping and stopping, and checks at which moment they
 * count as finished. A system plays for as long as it, or a system below it, may still have
 * particles to show.
 */
#include "engine/animation/ParticleSystem.h"

#include "tests/engine/support/EngineTest.h"

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, PlaysFromEachShowingUntilTheLastParticleBelowItDies) {
    Node* parent = Make(R"(<Node active="false"><ParticleSystem burst="3" lifetime="0.1">
        <ParticleSystem delay="0.2" rate="50" duration="0.2" lifetime="0.3"/></ParticleSystem></Node>)");
    auto* system = parent->GetComponentInChildren<ParticleSystem>(true);
    // The outer burst dies after 0.1 seconds, but the inner system starts at 0.2, emits for 0.2
    // and its particles live 0.3, so all ends near 0.7 seconds, or frame 42. Frames 0 to 38 must
    // be playing and frame 45 must not. The second round shows that hiding rewinds the system.
    for (int showing = 0; showing < 2; ++showing) {
        Pass(1);
        parent->SetActive(true);
        EXPECT_EQ(system->ParticleCount(), 3);
        for (int frame = 0; frame < 39; ++frame, Step()) ASSERT_TRUE(system->IsPlaying()) << frame;
        Step(6);
        EXPECT_FALSE(system->IsPlaying());
        parent->SetActive(false);
    }
}

TEST_F(ParticleSystemTest, LoopPlaysThroughItsGapsUntilStopped) {
    auto* system = Make(R"(<ParticleSystem burst="2" lifetime="0.2" duration="0.5" loop="true"/>)")
                       ->GetComponent<ParticleSystem>();
    // At 0.4 seconds the first burst is dead and the next is due at 0.5, so nothing is visible but
    // the loop goes on. At 0.55 two new particles live, and Stop lets them die out instead of
    // removing them.
    Pass(0.4f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());
    Pass(0.15f);
    system->Stop();
    EXPECT_EQ(system->ParticleCount(), 2);
    Pass(0.3f);
    EXPECT_FALSE(system->IsPlaying());
}
