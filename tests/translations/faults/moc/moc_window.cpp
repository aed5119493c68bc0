// SPDX-License-Identifier: GPL-3.0-or-later
// The line of moc's output for the fault tree's one class that names it.
        QT_MOC_LITERAL(0, 22)   // "travamint::app::Window"
