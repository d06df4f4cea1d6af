/*
 * Starts from Akari's list and appends the single-picture figures after it.
 */
#include "Figures.h"

std::vector<TNamedPicture> MakeFigures() {
  std::vector<TNamedPicture> out = MakeAkari();
  out.push_back(MakeSou());
  out.push_back(MakeKitsune());
  return out;
}
