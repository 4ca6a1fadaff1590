/*
 * Builds the connections pop-up on the app's UI services and keeps the app; FormCreate does
 * nothing.
 */
#include "devices/tform9.h"

#include "app/app.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm9::TForm9(app::App& app) : Form(app.Services().ui, "TForm9"), app_(app) {}

TForm9::~TForm9() = default;

void TForm9::FormCreate() {}

}  // namespace qlx::ui
