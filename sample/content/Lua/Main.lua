-- The scripts start here, once the content is up to date.

function Main()
    print(News)
    AssetsBehaviour.Alert("Orvane " .. AssetsBehaviour.instance:GetClientVersion(), News, function() App.Quit(0) end)
end
