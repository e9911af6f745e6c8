/*
 * Declares rules() without exposing the panel header its definition includes.
 */
#pragma once

int rules();
