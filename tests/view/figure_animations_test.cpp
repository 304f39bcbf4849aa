/*
 * Checks that an animator controller's parameters visibly change the pose of the models that use
 * it. A table pairs each controller with its models and with the parameter sets to try. For each
 * set a fresh figure is created, the parameters are applied and its node matrices are sampled over
 * about a second. Every such film is then compared with the earlier ones of the same model, and
 * some limb must differ clearly.
 */
#include "engine/animation/animator.h"
#include "engine/render/models/model_renderer.h"
#include "engine/scene/object.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

namespace Game::FeaturesView {
namespace {

using namespace Engine;

using Parameters = std::map<std::string, float>;

// Every model is tried with every entry of Doings, so the models of one entry must share the
// controller.
struct Figure {
    std::string Controller;
    std::vector<std::string> Models;
    /// What the views set, each of which must look unlike the others.
    std::vector<Parameters> Doings;
};

// An empty set films the controller with its parameters untouched. The entries of a row are
// compared pairwise, so the six of the Carrier give fifteen comparisons for each of its models.
const std::vector<Figure> Figures{
    {"Cook", {"Cook_1", "Cook_2"}, {{}, {{"Walk", 1}}, {{"Cook", 1}}, {{"Cook", 1}, {"CookType", 1}}}},
    {"Carrier",
     {"Carrier_1", "Carrier_2"},
     {{},
      {{"HasBox", 1}},
      {{"Walk", 1}, {"MoveSpeed", 2}},
      {{"Walk", 1}, {"MoveSpeed", 3}},
      {{"Walk", 1}, {"MoveSpeed", 2}, {"HasBox", 1}},
      {{"Walk", 1}, {"MoveSpeed", 3}, {"HasBox", 1}}}},
    {"Visitor",
     {"Visitor_1", "Visitor_2"},
     {{},
      {{"Walk", 1}, {"MoveSpeed", 2}},
      {{"Walk", 1}, {"MoveSpeed", 3}},
      {{"WaitQueue", 1}},
      {{"WaitQueue", 1}, {"WaitQueueBlend", 1}},
      {{"WaitQueue", 1}, {"WaitQueueBlend", 2}},
      {{"Sit", 1}},
      {{"Sit", 1}, {"WaitSittingBlend", 1}},
      {{"Sit", 1}, {"Eat", 1}}}},
    {"Manager", {"Manager_Torvik"}, {{{"Idle", 1}}, {{"Walk", 1}}, {{"Action", 1}}, {{"IdleActive", 1}}}},
    {"Fisher", {"Fishing_Men_1", "Fishing_Men_2", "Fishing_Men_3"}, {{}, {{"Fishing", 1}}}},
    {"RestaurantShrimp", {"RestaurantShrimp"}, {{}, {{"Tap1", 1}}, {{"Tap2", 1}}}},
};

/// The nodes' matrices at a few moments of the first second.
std::vector<Matrix4> Film(Testing::TestEngine& engine, const std::string& model, const std::string& controller,
                          const Parameters& parameters) {
    // A new object for each film, so that no parameter or playback state carries over from the
    // last one. The doubled braces are fmt's escape for literal ones.
    Object& figure = engine.Instantiate(fmt::format(
        R"({{"ModelRenderer": {{"model": "{}"}}, "Animator": {{"controller": "{}"}}}})", model, controller));
    // Set before the first wait, so that all the shots are taken under these parameters.
    for (const auto& [name, value] : parameters) {
        figure.GetComponent<Animator>().SetFloat(name, value);
    }
    std::vector<Matrix4> film;
    std::vector<Matrix4> pose;
    // Eight shots 0.13 s apart end at 1.04 s. Several are needed because two different motions may
    // pass through a similar pose at one moment.
    for (int shot = 0; shot < 8; ++shot) {
        engine.Wait(0.13);
        figure.GetComponent<ModelRenderer>().ComputeNodeMatrices(pose);
        film.insert(film.end(), pose.begin(), pose.end());
    }
    DestroyImmediate(figure);
    return film;
}

/// About the angle, in radians, by which some limb of the one is turned from the other's.
float LargestDifference(const std::vector<Matrix4>& one, const std::vector<Matrix4>& other) {
    // A unit axis turned by a small angle moves by about that angle, which is why a distance
    // between columns reads as radians. The fourth column is the node's position, so a shift
    // counts too. Both films must be equally long, as they are for one model.
    float largest = 0;
    for (std::size_t index = 0; index < one.size(); ++index) {
        for (int column = 0; column < 4; ++column) {
            largest = std::max(largest, distance(one[index][column], other[index][column]));
        }
    }
    return largest;
}

TEST(FigureAnimationsTest, EveryParameterChangesHowAFigureMoves) {
    Testing::TestEngine engine;
    for (const Figure& figure : Figures) {
        for (const std::string& model : figure.Models) {
            std::vector<std::vector<Matrix4>> films;
            for (const Parameters& doing : figure.Doings) {
                const auto film = Film(engine, model, figure.Controller, doing);
                for (const auto& earlier : films) {
                    // 0.25 is about 14 degrees. The message names the later of the two parameter
                    // sets.
                    EXPECT_GT(LargestDifference(film, earlier), 0.25f) << model << testing::PrintToString(doing);
                }
                films.push_back(film);
            }
        }
    }
}

} // namespace
} // namespace Game::FeaturesView
