/*
 * Switches objects on and off and checks the order in which RenderWorld lists their renderers.
 * Those that stay keep their relative order, and one that returns goes to the end. Reading the
 * list is itself part of what is tested, so the tests differ in how many changes they make between
 * two calls of Listed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

namespace {

// Eight objects with a renderer each, listed in creation order.
class RenderWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 8; ++i) {
            auto& object = engine.Current().CreateObject("r" + std::to_string(i));
            object.AddComponent<platform::MeshRenderer>();
            objects.push_back(&object);
        }
    }

    // Joins the names in list order, with a space after each one, so the expected strings end in a
    // space too.
    std::string Listed() {
        std::string names;
        for (const platform::Renderer* renderer :
             engine.Current().Service<platform::RenderWorld>().Renderers()) {
            names += renderer->Object().name + " ";
        }
        return names;
    }

    platform::Engine engine;
    std::vector<platform::SceneObject*> objects;
};

TEST_F(RenderWorldTest, RemovalKeepsTheOthersInOrderAndAReturnerGoesLast) {
    objects[2]->SetActive(false);
    objects[5]->SetActive(false);
    EXPECT_EQ(Listed(), "r0 r1 r3 r4 r6 r7 ");
    objects[2]->SetActive(true);
    objects[0]->SetActive(false);
    EXPECT_EQ(Listed(), "r1 r3 r4 r6 r7 r2 ");
    // Leaving twice (or leaving unlisted) changes nothing.
    objects[0]->SetActive(false);
    EXPECT_EQ(Listed(), "r1 r3 r4 r6 r7 r2 ");
}

TEST_F(RenderWorldTest, ManyRemovalsBetweenReadsKeepTheOrder) {
    // More than half leave without the list being read, then some come back and leave again.
    for (int i : {0, 2, 3, 5, 6}) objects[static_cast<size_t>(i)]->SetActive(false);
    objects[3]->SetActive(true);
    objects[7]->SetActive(false);
    objects[6]->SetActive(true);
    objects[3]->SetActive(false);
    EXPECT_EQ(Listed(), "r1 r4 r6 ");
    // r1, r4 and r6 are already active, so activating them again does not move them; the other
    // five join behind in loop order.
    for (platform::SceneObject* object : objects) object->SetActive(true);
    EXPECT_EQ(Listed(), "r1 r4 r6 r0 r2 r3 r5 r7 ");
}

}  // namespace
