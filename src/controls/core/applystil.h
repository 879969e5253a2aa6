#pragma once

class QWidget;

namespace frigano {

// Styles a form with the current style record before it is shown. Form styling is not
// built yet: the forms keep their own colours and fonts, and this does nothing.
void ApplyStil(QWidget *Form);

} // namespace frigano
