#include "sleep/tform6.h"

#include "app/app.h"
#include "widgets/backend.h"

namespace qlx::ui {

TForm6::TForm6(app::App& app) : Form(app.Services().ui, "TForm6"), app_(app) {}

TForm6::~TForm6() = default;

void TForm6::FormCreate() {}

}  // namespace qlx::ui
