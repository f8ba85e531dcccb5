/*
 * Checks recortarSegmento, which clips segment a–b to the rectangle in place and returns whether
 * any part of it lies inside. Endpoints already inside stay as they are. A segment with no visible
 * part keeps both endpoints untouched, and a zero-length segment counts as visible only when its
 * point is inside.
 */
#include "dibujo/recorte.h"

#include <gtest/gtest.h>

namespace trazalia {
namespace {

TEST(RecortarSegmento, AlMarco) {
    // From the cases, x runs 0..100 and y runs 0..50. For example, the diagonal from (-10, 0) to
    // (10, 20) has slope 1, so it enters at x = 0 with y = 10.
    const Rectangulo marco{0, 0, 100, 50};
    const struct {
        const char* caso;
        PuntoPlano a, b;
        bool visible;
        PuntoPlano aRecortado, bRecortado;
    } casos[] = {
        {"dentro", {10, 10}, {90, 40}, true, {10, 10}, {90, 40}},
        {"cruza el marco", {-100, 25}, {200, 25}, true, {0, 25}, {100, 25}},
        {"sale por abajo", {50, 25}, {50, 1e9}, true, {50, 25}, {50, 50}},
        {"entra por la izquierda en diagonal", {-10, 0}, {10, 20}, true, {0, 10}, {10, 20}},
        {"fuera a la derecha", {150, 10}, {300, 40}, false, {150, 10}, {300, 40}},
        {"pasa por fuera de una esquina", {90, -20}, {120, 10}, false, {90, -20}, {120, 10}},
        {"punto fuera", {-1, -1}, {-1, -1}, false, {-1, -1}, {-1, -1}},
        {"punto dentro", {3, 4}, {3, 4}, true, {3, 4}, {3, 4}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        PuntoPlano a = caso.a, b = caso.b;
        EXPECT_EQ(recortarSegmento(a, b, marco), caso.visible);
        EXPECT_DOUBLE_EQ(a.x, caso.aRecortado.x);
        EXPECT_DOUBLE_EQ(a.y, caso.aRecortado.y);
        EXPECT_DOUBLE_EQ(b.x, caso.bRecortado.x);
        EXPECT_DOUBLE_EQ(b.y, caso.bRecortado.y);
    }
}

} // namespace
} // namespace trazalia
