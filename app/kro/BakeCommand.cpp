// kro bake - bakes every animation clip of a content template into
// vertex-animation textures and writes them into a folder: for each clip
// "<template>.<clip>.posTex", ".normTex" and ".tangentTex", each as a raw
// half-float file (.rgba16f, layout in rendering/HalfTextureFile.h) and a
// PNG preview.
//
// The template is copied into a headless engine; one with an animation
// controller is baked by the controller baker over frames, one with a clip
// player by the clip-player baker at once. The skinned demo templates
// (SkinnedStripDemo, SkinnedStripDemoLegacy) are always available.
// Exit code 0 when every file was written; 1 for an unknown template, one
// without a skinned mesh or clips, or a file that cannot be written.
#include <filesystem>
#include <iostream>
#include <string>

#include "app/kro/Commands.h"
#include "app/kro/CommonOptions.h"
#include "content/Game.h"
#include "content/TemplateLibrary.h"
#include "content/rendering/SkinnedStripDemo.h"
#include "platform/animation/AnimationController.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "rendering/AnimationTextureBaker.h"
#include "rendering/AnimatorTextureBaker.h"
#include "rendering/HalfTextureFile.h"
#include "rendering/VertexInfoKernel.h"

namespace kro::app {
namespace {

// A controller bake takes frames + 2 frames per clip; this is far beyond any clip the game has.
constexpr int kFrameLimit = 1000000;

struct BakeOptions {
    CommonOptions common;
    std::string templateName;
    std::string out;
};

BakeOptions options;

void Attach(CLI::App& app) {
    CLI::App* command =
        app.add_subcommand("bake", "Bake a template's animation clips into vertex-animation textures");
    AddCommonOptions(*command, options.common);
    command->add_option("--template", options.templateName, "Name of the content template to bake")
        ->required();
    command->add_option("--out", options.out, "Folder for the texture files (created when missing)")
        ->required();
}

Tessel::ATextureBaker* AddBaker(platform::SceneObject& copy) {
    Tessel::ATextureBaker* baker = nullptr;
    if (copy.GetComponent<platform::AnimationController>() != nullptr) {
        baker = &copy.AddComponent<Tessel::AnimatorTextureBaker>();
    } else if (copy.GetComponent<platform::ClipPlayer>() != nullptr) {
        baker = &copy.AddComponent<Tessel::AnimationTextureBaker>();
    } else {
        return nullptr;
    }
    baker->infoTexGen = Tessel::MakeVertexInfoProgram();
    return baker;
}

int WriteAll(const Tessel::ATextureBaker& baker, const std::filesystem::path& folder) {
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    if (created) {
        std::cerr << "bake: cannot create \"" << folder.string() << "\": " << created.message() << std::endl;
        return 1;
    }
    int files = 0;
    for (const Tessel::BakedClipTextures& clip : baker.BakedClips()) {
        for (const auto* texture : {clip.position.get(), clip.normal.get(), clip.tangent.get()}) {
            std::string error;
            if (!Tessel::HalfTextureFile::WriteFiles(*texture, folder, error)) {
                std::cerr << "bake: " << error << std::endl;
                return 1;
            }
            files += 2;
        }
        std::cout << "bake: " << clip.clipName << " -> " << clip.position->Width() << " x " << clip.frames
                  << " texels per texture" << std::endl;
    }
    std::cout << "bake: " << baker.BakedClips().size() << " clips, " << files << " files in "
              << folder.string() << std::endl;
    return 0;
}

int Run() {
    ApplyCommonOptions(options.common);
    platform::Engine engine;
    content::InstallGame();
    content::rendering::InstallSkinnedDemoTemplates();
    const platform::SceneObject* original = content::TemplateLibrary::Instance().Find(options.templateName);
    if (original == nullptr) {
        std::cerr << "bake: no template is named \"" << options.templateName << "\" (try "
                  << content::rendering::kSkinnedStripTemplate << ")" << std::endl;
        return 1;
    }
    platform::SceneObject& copy = platform::Instantiate(*original);
    copy.SetActive(true);
    Tessel::ATextureBaker* baker = AddBaker(copy);
    if (baker == nullptr) {
        std::cerr << "bake: \"" << options.templateName << "\" has no animation controller or clip player"
                  << std::endl;
        return 1;
    }
    for (int frame = 0; frame < kFrameLimit && !baker->IsFinished(); ++frame) {
        engine.Step(platform::FrameClock::kHeadlessDeltaTime);
    }
    if (baker->BakedClips().empty()) {
        std::cerr << "bake: nothing was baked from \"" << options.templateName << "\" (see the log above)"
                  << std::endl;
        return 1;
    }
    return WriteAll(*baker, options.out);
}

const CommandRegistration registration{"bake", Attach, Run};

}  // namespace
}  // namespace kro::app
