#pragma once

struct Table_Shop_Data;

// The analytics events that changes to the player's data give rise to.
namespace UserDataAnalytics {

// Also keeps the installation's running total, which counts the product's list price.
void ReportGemSpend(const Table_Shop_Data& product);
void ReportRecipeLevel(int level);

}  // namespace UserDataAnalytics
