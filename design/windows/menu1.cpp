/*
 * Builds and runs the start window. Construction ties the controls to their actions, Design gives
 * them their first look, and OnLoad sizes and places them, draws the sketch, loads two further
 * windows and then writes the starting values into the shared sail model. A click on a language
 * option goes through LanguageClick, which sets the program's language and rewrites this window's
 * texts. Create shows the editor; Terminate and closing the window both end the program.
 */
#include "design/windows/menu1.h"

#include <string>

#include "design/design_inputs.h"
#include "design/sail_model.h"
#include "design/windows/create1.h"
#include "design/windows/program.h"
#include "development/windows/layup1.h"
#include "platform/captions.h"

namespace vn6 {

const char* const Menu1::kWelcome =
    "Vantrel6 designs symmetric spinnakers.\n"
    "\n"
    "Set the luff, leech, foot and girth of your sail, its shape and its seams, "
    "develop its panels flat and write them as cutting files for your plotter.\n"
    "\n"
    "Vantrel6 dessine des spinnakers symétriques.\n"
    "\n"
    "Réglez le guindant, la chute, la bordure et la largeur de votre voile, "
    "sa forme et ses coutures, développez ses panneaux à plat et "
    "écrivez-les en fichiers de coupe pour votre traceur.";

namespace {

// The start window's captions, English and French.
constexpr struct {
  Caption create{"Create a spinnaker", "Créer un spinnaker"};
  Caption terminate{"End", "Fin"};
  Caption welcome{"Welcome to all Sailmakers", "Bienvenue aux maîtres voiliers"};
} kCaptions;

}  // namespace

Menu1::Menu1(Program& program) : Form(program.services(), "menu1"), program_(program) {
  // The option's index doubles as the language number SetLanguage takes, so the order of the two
  // options must stay 0 French, 1 English.
  Option1.OnClick([this](Integer index) { LanguageClick(index); });
  Create.onClick = [this] {
    SetMousePointer(kHourglass);
    program_.create1().Show();
  };
  // Ending hides every window, this one too, and runs no other window's
  // handler (hiding this one first would activate the editor).
  Terminate.onClick = [this] { services().EndProgram(); };
}

void Menu1::Design() {
  SetCaption("Vantrel6");
  SetBackColor(kWindowBackground);
  SetMinimizeButton(false);
  SetMaximizeButton(false);
  SetWidth(5520);
  SetHeight(4530);
  SetFontSize(8.25f);
  SetFontBold(true);
  Label1.SetCaption("Label1 menu1");
  Label1.SetAlignment(Alignment::Center);
  Label1.SetFontSize(12);
  Label1.SetFontBold(true);
  Label1.SetBackColor(kWindowBackground);
  Label2.SetCaption("Label2");
  Label2.SetAlignment(Alignment::Center);
  Label2.SetBackColor(Rgb(192, 255, 255));
  Picture1.SetBackColor(kWindowBackground);
  Picture1.SetForeColor(kWindowText);
  Create.SetCaption("Create a new sail");
  // OnLoad reads the button and option heights set here back when it stacks them, so a change
  // moves what lies below.
  Create.SetHeight(492);
  Terminate.SetCaption("TERMINATE and EXIT");
  Terminate.SetHeight(492);
  // LanguageClick leaves these two captions alone, so each language stays listed under its own
  // name.
  Option1(0).SetCaption("Français");
  Option1(1).SetCaption("English");
  for (int k = 0; k < 2; ++k) {
    Option1(k).SetWidth(2055);
    Option1(k).SetHeight(255);
  }
}

void Menu1::OnLoad() {
  SetScreenMousePointer(kDefaultPointer);
  Cls();
  SetWidth(8000);
  SetHeight(8000);
  // Centring reads the window's size, so it must follow the two size calls above.
  SetTop((ScreenHeight() - Height()) / 2);
  SetLeft((ScreenWidth() - Width()) / 2);
  SetCaption(std::string("Vantrel6 ") + "       version :" + " 5 Sept 2004 ");

  // Each control is placed from those before it, so the order matters. At width 8000, Label1 is
  // 7360 wide at left 270, and Picture1 is 7360 / 2 - 300 = 3380 wide.
  const float w = Width();
  Label1.SetTop(200);
  Label1.SetWidth(0.92f * w);
  Label1.SetLeft((w - 100 - Label1.Width()) / 2);
  Label1.SetHeight(300);
  Label2.Move(Label1.Left(), Label1.Top() + Label1.Height() + 100, Label1.Width(), 4000);
  Picture1.SetTop(Label2.Top() + Label2.Height() + 200);
  Picture1.SetLeft(Label1.Left() + 100);
  Picture1.SetWidth(Label1.Width() / 2 - 300);
  Picture1.SetHeight(0.7f * Picture1.Width());
  Create.SetTop(Picture1.Top());
  Create.SetLeft(w / 2 + 200);
  // Ends the button column 100 short of Label1's right edge: 270 + 7360 - 4200 - 100 = 3330 wide.
  Create.SetWidth(Label1.Left() + Label1.Width() - Create.Left() - 100);
  Terminate.Move(Create.Left(), Create.Top() + Create.Height() + 250, Create.Width(),
                 Terminate.Height());
  Option1(0).Move(Create.Left(), Terminate.Top() + Terminate.Height() + 250, Option1(0).Width(),
                  Option1(0).Height());
  Option1(1).Move(Create.Left(), Option1(0).Top() + Option1(0).Height() + 100,
                  Option1(1).Width(), Option1(1).Height());

  // No Resize handler follows the window's size: it keeps the laid-out one.
  SetMinimumSize(Width(), Height());

  Option1(1).SetValue(true);
  DrawSailSketch(Picture1, program_.model().frame.DrawScale);

  // The window is shown and refreshed before the two loads, with the hourglass up until OnLoad
  // ends.
  SetMousePointer(kHourglass);
  Show();
  Refresh();
  program_.layup1().Load();
  program_.create1().Load();

  // Written after both loads, so these six values stand whatever the loads left in the model.
  SailModel& m = program_.model();
  m.sail.SailFileName = kStartup.sailFileName;
  m.layout.HeadPanels = kStartup.headPanels;
  m.layout.BottomPanels = kStartup.bottomPanels;
  m.sail.EllipticityFactor = kStartup.ellipticityFactor;
  m.sail.VerticalFactor = kStartup.verticalFactor;
  m.sail.FootAngle = kStartup.footAngle;
  SetMousePointer(kDefaultPointer);
}

void Menu1::LanguageClick(Integer index) {
  program_.SetLanguage(index);
  WriteInLanguage(index, [&](const CaptionLanguage& in) {
    Create.SetCaption(in(kCaptions.create));
    Terminate.SetCaption(in(kCaptions.terminate));
    Label1.SetCaption(in(kCaptions.welcome));
    // The one text holds both languages, so it needs no choice by index.
    Label2.SetCaption(kWelcome);
  });
}

void DrawSailSketch(Canvas& picture, Single& drawScale) {
  static constexpr float kSteps[16][2] = {
      {-400, 500}, {-150, 250}, {-10, 100}, {50, 100},   {100, 50},   {200, 50},
      {200, 0},    {100, -50},  {25, -100}, {-25, -100}, {-100, -100}, {-90, 0},
      {-200, 100}, {-100, 100}, {-200, 300}, {-200, 400}};
  // Stored through the reference, so OnLoad's call leaves it in the model's frame: a picture 3380
  // wide gives about 2.25.
  drawScale = picture.Width() / 1500;
  const Single scale = drawScale;
  picture.SetDrawWidth(6);
  auto step = [&](float dx, float dy) {
    // Offsets count from the current point, and only the across part is scaled.
    picture.LineTo(picture.CurrentX() + dx * scale, picture.CurrentY() + dy);
  };
  picture.PSet(1000 * scale, 300);
  for (const auto& s : kSteps) step(s[0], s[1]);
  // A new starting point keeps the second stroke apart from the outline's end.
  picture.PSet(900 * scale, 1350);
  step(300, 600);
}

void Menu1::OnUnload(bool& /*cancel*/) { services().EndProgram(); }

}  // namespace vn6
