/*
 * Checks the readers that classify single console answer lines about the hosted network, in
 * English and in Russian. The Russian lines are built with Oem866 so they carry the console's code
 * page bytes. The readers cover the start answer, the three-line configuration answer, the rights
 * line and the unknown-interface line. Every match is on the whole line, so a missing trailing
 * blank changes the result.
 */
#include <gtest/gtest.h>

#include "hostednet/readers/command_answers.h"
#include "text/console_text.h"

namespace qlx::hostednet {
namespace {

using text::Oem866;

TEST(StartAnswer, RecognisesRightsAndAdapterFailuresInBothLanguages) {
  // Each recognised failure maps to its own value. The success line, a near match and an empty
  // line all fall to Other.
  const std::pair<std::string, StartAnswer> cases[] = {
      {Oem866("Необходимо запустить эту команду из командной строки с правами администратора. "),
       StartAnswer::NoRights},
      {"You must run this command from a command prompt with administrator privilege. ", StartAnswer::NoRights},
      {Oem866("Не удалось запустить размещенную сеть. "), StartAnswer::AdapterOff},
      {"The hosted network couldn't be started. ", StartAnswer::AdapterOff},
      {Oem866("Размещенная сеть запущена. "), StartAnswer::Other},
      {"The hosted network started. ", StartAnswer::Other},
      // The trailing blank is part of the text: without it the line is not the failure line.
      {Oem866("Не удалось запустить размещенную сеть."), StartAnswer::Other},
      {"", StartAnswer::Other},
  };
  for (const auto& [line, answer] : cases) EXPECT_EQ(ReadStartAnswer(line), answer) << line;
}

// Success needs the mode, SSID and passphrase lines, in that order, all in one language. A wrong
// line, an empty line or lines from two languages give false.
TEST(ConfigurationAnswer, AllThreeLinesOfOneLanguageMustMatch) {
  const std::string ru[3] = {
      Oem866("Режим размещенной сети разрешен в службе беспроводной сети. "),
      Oem866("Идентификатор SSID размещенной сети успешно изменен. "),
      Oem866("Парольная фраза пользовательского ключа размещенной сети была успешно изменена. "),
  };
  const std::string en[3] = {
      "The hosted network mode has been set to allow. ",
      "The SSID of the hosted network has been successfully changed. ",
      "The user key passphrase of the hosted network has been successfully changed. ",
  };
  EXPECT_TRUE(IsConfigurationSuccess(ru[0], ru[1], ru[2]));
  EXPECT_TRUE(IsConfigurationSuccess(en[0], en[1], en[2]));
  EXPECT_FALSE(IsConfigurationSuccess(ru[0], ru[1], "something else"));
  EXPECT_FALSE(IsConfigurationSuccess(ru[0], ru[1], en[2]));  // mixed languages are not an answer
  EXPECT_FALSE(IsConfigurationSuccess("", "", ""));
  // IsRightsLine accepts the same administrator-rights text that ReadStartAnswer maps to NoRights,
  // and rejects a configuration line.
  EXPECT_TRUE(IsRightsLine("You must run this command from a command prompt with administrator privilege. "));
  EXPECT_FALSE(IsRightsLine(en[0]));
}

// Unlike the start and configuration lines, these texts end with a full stop and no trailing
// blank. An empty line is not recognised.
TEST(InterfaceAnswer, UnknownNameLineInBothLanguages) {
  EXPECT_TRUE(IsUnknownInterfaceLine(Oem866("Интерфейс с таким именем не зарегистрирован на маршрутизаторе.")));
  EXPECT_TRUE(IsUnknownInterfaceLine("An interface with this name is not registered with the router."));
  EXPECT_FALSE(IsUnknownInterfaceLine(""));
}

}  // namespace
}  // namespace qlx::hostednet
