/*
 * Turns the engine's callbacks into steps of the one `GameLoop`. `OnCreate` sets up process-wide
 * state, then stores the loop's pointer and starts its `Initialize` routine. The frame, pause and
 * quit callbacks all pass through `IsReady`, so one that arrives before that routine has set
 * `inited` is dropped, not queued.
 */
#include "client/core/app/Client_Main.h"

#include "client/core/app/GameLoop.h"
#include "client/core/settings/GameSetting.h"
#include "client/core/settings/SystemGlobalSetting.h"
#include "client/core/util/DebugLog.h"
#include "client/platform/phpSdkManager.h"
#include "client/resources/download/WwwDownLoadFile.h"
#include "engine/device/Screen.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void Client_Main::Describe(TypeBuilder<Client_Main>& type) {
    type.Field("LoadByResource", &Client_Main::LoadByResource, Stored)
        .Field("CommandLineArgs", &Client_Main::CommandLineArgs, Stored);
}

void Client_Main::OnCreate() {
    SystemGlobalSetting::Instance().Initialize();
    IsLoadByResource = LoadByResource;
    Screen::SetKeepsAwake(true);
    DebugLog::ShowAll(GameSetting::showLog);
    if (const auto root = SceneObject::Find(GameLoop::PersistentRootName)) root->KeepAcrossScenes();
    // An instance that exists already is kept, so a second wake adds no second manager.
    if (!PlatformSdkManager::Instance)
        phpSdkManager::platformSdkManager = Owner().AddComponent<PlatformSdkManager>();
    WwwDownLoadFile::Instance();

    m_gameLoop = &GameLoop::Instance();
    // On a first start `inited` is still false when this returns, as the routine waits at least
    // one frame before it sets the flag.
    StartRoutine(m_gameLoop->Initialize(this));
}

bool Client_Main::IsReady() const {
    return m_gameLoop && m_gameLoop->inited;
}

void Client_Main::OnFixedUpdate() {
    if (IsReady()) m_gameLoop->FixedStep();
}

void Client_Main::OnUpdate() {
    if (IsReady()) m_gameLoop->MainLoop();
}

void Client_Main::OnLateUpdate() {
    if (IsReady()) m_gameLoop->LateStep();
}

void Client_Main::OnApplicationPause(bool paused) {
    if (IsReady()) m_gameLoop->PauseStep(paused);
}

void Client_Main::OnApplicationQuit() {
    if (IsReady()) m_gameLoop->UnInitialize();
}

}  // namespace lumora
