/*
 * Runs emitters for measured times and checks the count of live particles, the end of play and the
 * vertices drawn. Playing and stopping are asked of the root emitter and take in its child.
 */
#include <gmock/gmock.h>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace ottra {
namespace {

using ParticleEmitterTest = test::EngineTest;

TEST_F(ParticleEmitterTest, EmitsItsBurstAndRateAfterTheDelayAndEndsInTime) {
    auto& emitter = *Build(R"(<object>
        <ParticleEmitter sprites="FxDot" delay="0.5" burst="5" rate="10" duration="1.05" life="2"/>
    </object>)")
                         .GetComponent<ParticleEmitter>();
    RunSeconds(0.45f);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    RunSeconds(1.5f);
    // At 1.95 s emission has run its 1.05 s from 0.5 s on: 5 of the burst and 10 at 10 a second,
    // none yet 2 s old.
    EXPECT_EQ(emitter.ParticleCount(), 15);
    RunSeconds(emitter.Duration() - 1.95f);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticleEmitterTest, AnEffectPlaysAndStopsWithItsChildren) {
    SceneObject& effect = Build(R"(<object>
        <ParticleEmitter autoPlay="false"/>
        <object name="Smoke"><ParticleEmitter sprites="FxDot" autoPlay="false" loop="true" rate="30" life="1"/></object>
    </object>)");
    auto& root = *effect.GetComponent<ParticleEmitter>();
    EXPECT_FALSE(root.IsPlaying());
    root.Play();
    RunSeconds(3);
    EXPECT_NEAR(effect.FindChild("Smoke")->GetComponent<ParticleEmitter>()->ParticleCount(), 30, 1);

    // The smoke already out lives its 1 s to the end: after 0.5 s some is left, after 1.1 s none.
    root.StopEmitting();
    RunSeconds(0.5f);
    EXPECT_TRUE(root.IsPlaying());
    RunSeconds(0.6f);
    EXPECT_FALSE(root.IsPlaying());

    root.Play();
    RunSeconds(0.5f);
    root.Stop();
    EXPECT_FALSE(root.IsPlaying());
}

TEST_F(ParticleEmitterTest, ATrailStaysWhereItWasEmitted) {
    Build(R"(<object><Camera size="360"/></object>)");
    SceneObject& comet = Build(R"(<object>
        <ParticleEmitter sprites="FxDot" burst="1" size="10" trail="true"/>
        <ParticleEmitter sprites="FxDot" burst="1" size="10"/>
    </object>)");
    RunFrames(2);
    comet.GetTransform().SetPosition({200, 0});
    RunFrames();
    const auto& vertices = _engine.GetRenderer().List().vertices;
    // Each emitter draws one quad of 4 vertices. The window's middle is at 640, so a left edge
    // lies at 640 - 5 = 635, and 200 further for the particle that moves along.
    EXPECT_FLOAT_EQ(vertices.at(0).position.x, 635);
    EXPECT_FLOAT_EQ(vertices.at(4).position.x, 835);
}

}  // namespace
}  // namespace ottra
