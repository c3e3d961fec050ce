// The application shell as a match asks it: the application's type, the
// scene-loading flag, and the flows a match starts on the task runner.

#include "app/host/AppMatchShell.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/tasks/AppTaskController.h"
#include "app/tasks/CleanCurrentGameAndGoToCaseFileProgressTask.h"
#include "app/tasks/CleanCurrentGameTask.h"
#include "app/tasks/LoadGameTask.h"
#include "game/logic/GameContext.h"
#include "game/state/GameData.h"
#include "game/state/LocalGameData.h"

namespace {

using Vesko::AppController;
using Vesko::AppMatchShell;
using Vesko::Host::EAppType;

// The type is changed after the shell was built, so the shell must read it from the controller on
// each call. The loading flag is static in GameController; the test ends with it false, so no
// later test starts in a loading state.
TEST(AppMatchShell, AnswersWithTheControllersTypeAndTheGameControllersFlag) {
  AppController app;
  AppMatchShell shell(app);
  EXPECT_EQ(shell.AppType(), EAppType::MainBinary);
  app.m_AppType = EAppType::CompanionApp;
  EXPECT_EQ(shell.AppType(), EAppType::CompanionApp);
  shell.SetSceneLoading(true);
  EXPECT_TRUE(Vesko::GameController::IsSceneLoading());
  shell.SetSceneLoading(false);
  EXPECT_FALSE(Vesko::GameController::IsSceneLoading());
}

TEST(AppMatchShell, AReceivedGameIsReloadedThroughTheTaskRunner) {
  AppController app;
  AppMatchShell shell(app);
  auto local = std::make_shared<Vesko::LocalGameData>();
  Vesko::Logic::GameContext context(std::make_shared<Vesko::Data::GameData>(), nullptr, local);
  auto received = std::make_shared<Vesko::Data::GameData>();
  // Without a runner both flows answer false and do nothing else. The queue sizes further down
  // confirm it, as they count only the tasks of the calls that succeeded.
  EXPECT_FALSE(shell.ReloadReceivedGame(context, received)) << "no task runner yet";
  EXPECT_FALSE(shell.LeaveMatchToCaseFileProgress(context));

  app.m_AppTaskController = std::make_shared<Vesko::AppTaskController>();
  ASSERT_TRUE(shell.ReloadReceivedGame(context, received));
  // This is a copy of the queue, so it has to be fetched again after the next call. The tasks are
  // only inspected here. Their order matters: the current game is cleaned up first, as a
  // reconnect, and only then is the received one loaded with the local data taken from the old
  // context.
  auto tasks = app.m_AppTaskController->QueuedTasks();
  ASSERT_EQ(tasks.size(), 2u);
  const auto* clean = dynamic_cast<const Vesko::CleanCurrentGameTask*>(tasks[0].get());
  ASSERT_NE(clean, nullptr);
  EXPECT_TRUE(clean->IsReconnect());
  EXPECT_EQ(clean->GameContext(), &context);
  const auto* load = dynamic_cast<const Vesko::LoadGameTask*>(tasks[1].get());
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(load->GameData(), received);
  EXPECT_EQ(load->GetLocalGameData(), local);
  EXPECT_NE(load->LoadGameOptions(), nullptr);

  ASSERT_TRUE(shell.LeaveMatchToCaseFileProgress(context));
  tasks = app.m_AppTaskController->QueuedTasks();
  // The queue was not reset, so the leaving task comes third, behind the two of the reload.
  ASSERT_EQ(tasks.size(), 3u);
  const auto* leave = dynamic_cast<const Vesko::CleanCurrentGameAndGoToCaseFileProgressTask*>(tasks[2].get());
  ASSERT_NE(leave, nullptr);
  EXPECT_EQ(leave->GameContext(), &context);
}

}  // namespace
